#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <thread>

#include "platform/runtime.h"

namespace posiciones {

// Keeps frames at kFramesPerSecond, whatever the monitor's rate.
class FrameClock {
 public:
  // Sleeps until a frame is due and tells how many are: more than one makes up for a slow repaint.
  // Time lost in a long stall stays lost.
  int WaitForFrames() {
    std::this_thread::sleep_until(start_ + Frames(frames_run_));
    const std::int64_t frames_begun = std::chrono::floor<Frames>(Clock::now() - start_).count() + 1;
    const std::int64_t due = std::max<std::int64_t>(frames_begun - frames_run_, 1);
    frames_run_ += due;
    return static_cast<int>(std::min(due, kMostAtOnce));
  }

 private:
  using Clock = std::chrono::steady_clock;
  using Frames = std::chrono::duration<std::int64_t, std::ratio<1, kFramesPerSecond>>;

  static constexpr std::int64_t kMostAtOnce = 6;

  Clock::time_point start_ = Clock::now();
  std::int64_t frames_run_ = 0;
};

}  // namespace posiciones
