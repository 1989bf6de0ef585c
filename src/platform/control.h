#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <utility>

#include "platform/art.h"
#include "platform/geometry.h"
#include "platform/picture.h"

namespace posiciones {

// Something that stands on a screen. Its constructor is its create handler, and it ends with the
// screen at the latest. A plain Control just shows its image.
class Control {
 public:
  Control() = default;
  Control(Point position, Image image) : position_(position), image_(image) {}
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;
  virtual ~Control() = default;

 protected:
  Point position() const { return position_; }
  void JumpTo(Point position) { position_ = position; }
  void SetImage(Image image) { image_ = image; }

  // Moves `speed` units in every frame, this one included, on through `target` until stopped.
  void MoveTowards(Point target, double speed);
  void Stop() { velocity_ = {}; }

  // OnTimer(timer) runs once, `frames` frames from now. There are timers 0 and 1.
  void SetTimer(std::size_t timer, int frames) { timers_.at(timer) = frames; }

  // No further handler of this control starts; it is deleted when the frame is over.
  void Destroy() { destroyed_ = true; }

 private:
  friend class Runtime;

  // The handlers, in the order in which a frame runs them.
  virtual void OnTimer(std::size_t /*timer*/) {}
  virtual void OnFrame() {}
  virtual void OnTap() {}
  virtual void OnEndOfFrame() {}
  virtual void OnDraw(Picture& picture) const;
  virtual void OnDrawGui(Picture& /*picture*/) const {}

  // Whether a touch on this control is kept from the controls beneath it, even if it has moved
  // away by the time the finger is lifted.
  virtual bool Covers() const { return false; }

  bool IsAt(Point point) const;
  void RunTimers();

  Point position_;
  Point velocity_;
  std::optional<Image> image_;
  std::array<int, 2> timers_{};  // Frames left; 0 when not running.
  bool destroyed_ = false;
};

// A control that does one thing when tapped.
class Button : public Control {
 public:
  Button(Point position, Image image, std::function<void()> action)
      : Control(position, image), action_(std::move(action)) {}

 private:
  void OnTap() override { action_(); }

  std::function<void()> action_;
};

}  // namespace posiciones
