#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/geometry.h"

namespace posiciones {

using Finger = std::int64_t;

// A finger coming down or going away. The mouse is one more finger.
struct Touch {
  // kCancel ends the touches of all fingers at once, and none of them acts.
  enum class Phase { kDown, kUp, kCancel };

  Phase phase;
  Finger finger = 0;
  Point at{};

  friend bool operator==(const Touch&, const Touch&) = default;
};

// Deals touches out to frames. A touch that began after another had ended waits for the next frame,
// so it meets what the first one brought about, and taps that piled up during a slow frame neither
// merge nor change their order.
class TouchQueue {
 public:
  void Push(const Touch& touch) { waiting_.push_back(touch); }
  bool empty() const { return waiting_.empty(); }

  std::vector<Touch> TakeFrame() {
    const auto is_down = [](const Touch& touch) { return touch.phase == Touch::Phase::kDown; };
    const auto first_end = std::find_if_not(waiting_.begin(), waiting_.end(), is_down);
    const auto next_start = std::find_if(first_end, waiting_.end(), is_down);
    std::vector<Touch> frame(waiting_.begin(), next_start);
    waiting_.erase(waiting_.begin(), next_start);
    return frame;
  }

 private:
  std::vector<Touch> waiting_;
};

}  // namespace posiciones
