#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "platform/ini_storage.h"
#include "storage/instruments.h"
#include "storage/page.h"

namespace posiciones {

// The state of every key of one instrument on every page: 0 is open, 1 pressed, 2 a half-hole. Any
// other number that a file holds is kept as it is.
//
// The instrument's key-state file has a section for each key that was ever switched, named by the
// key's index and the page's letter: "5b" is key 5 on page 1.
class KeyStates {
 public:
  KeyStates() = default;
  // Reads the file, this once. What is missing is 0, and nothing is written.
  KeyStates(IniStorage& files, Instrument instrument);

  double Get(Page page, std::size_t key) const;
  // Changes the file and the memory together.
  void Store(IniStorage& files, Page page, std::size_t key, double state);

 private:
  std::string_view file_name_;
  std::array<std::vector<double>, Page::kCount> pages_;
};

}  // namespace posiciones
