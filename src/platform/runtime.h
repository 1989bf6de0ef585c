#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "platform/control.h"
#include "platform/picture.h"
#include "platform/touch.h"
#include "platform/zones.h"

namespace posiciones {

inline constexpr int kFramesPerSecond = 60;

// The app names its screens; their values, counted from 0, are the screen order.
enum class Screen : std::uint8_t;

// Shows one screen at a time and runs its controls, frame by frame.
class Runtime {
 public:
  // `populate` creates the controls of a screen, on every entry into it.
  explicit Runtime(std::function<void(Screen)> populate) : populate_(std::move(populate)) {}

  // Enters the first screen of the order.
  void Start() { Enter(Screen{}); }

  // One frame: timers; zone presses and releases; frame handlers; taps; motion; end-of-frame
  // handlers; drawing; GUI drawing; screen change.
  Picture RunFrame(std::span<const Touch> touches);

  Screen screen() const { return screen_; }
  // Takes effect when the frame is over: the controls and zones go, and the new ones are created.
  // A finger that is still down was meant for the old screen, and does nothing on the new one.
  void GoTo(Screen screen) { next_screen_ = screen; }
  void GoToNext() { GoTo(static_cast<Screen>(static_cast<int>(screen_) + 1)); }

  void End() { ended_ = true; }
  bool ended() const { return ended_; }

  // The new control lies over all earlier ones and takes part in the rest of the frame.
  template <typename Kind, typename... Args>
  void Create(Args&&... args) {
    controls_.push_back(std::make_unique<Kind>(std::forward<Args>(args)...));
  }

  template <typename Kind>
  bool Exists() const {
    return std::ranges::any_of(controls_, [](const auto& control) {
      return !control->destroyed_ && dynamic_cast<const Kind*>(control.get()) != nullptr;
    });
  }

  Zones& zones() { return zones_; }

 private:
  template <typename Handler>
  void ForEachControl(Handler handler);
  void DeliverTaps(std::span<const Touch> touches);
  bool IsCovered(Point point) const;
  void Tap(Point point, bool began_on_cover);
  void Enter(Screen screen);

  std::function<void(Screen)> populate_;
  std::vector<std::unique_ptr<Control>> controls_;  // Back to front.
  Zones zones_;
  std::map<Finger, bool> fingers_down_;  // With whether each came down on a covering control.
  Screen screen_{};
  std::optional<Screen> next_screen_;
  bool ended_ = false;
};

}  // namespace posiciones
