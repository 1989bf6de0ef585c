#pragma once

#include <optional>

namespace posiciones {

// One of an instrument's fingering pages. A Page always names one that exists.
class Page {
 public:
  static constexpr int kCount = 20;

  static constexpr std::optional<Page> At(int index) {
    if (index < 0 || index >= kCount) return std::nullopt;
    return Page(index);
  }

  constexpr int index() const { return index_; }

 private:
  explicit constexpr Page(int index) : index_(index) {}

  int index_;
};

}  // namespace posiciones
