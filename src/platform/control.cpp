/*
 * Turns a control's speed, shape and timers into per-frame steps.
 */
#include "platform/control.h"

#include <cmath>

namespace posiciones {

void Control::MoveTowards(Point target, double speed) {
  const Point way = target - position_;
  const double distance = std::hypot(way.x, way.y);
  // A way of (3, 4) at speed 10 gives (6, 8); standing on the target must not divide by zero.
  velocity_ = distance > 0 ? way * (speed / distance) : Point{};
}

void Control::OnDraw(Picture& picture) const {
  if (image_) picture.DrawImage(*image_, position_);
}

bool Control::IsAt(Point point) const {
  return image_ && FrameOf(*image_).IsOpaqueAt(point - position_);
}

void Control::RunTimers() {
  for (std::size_t timer = 0; timer < timers_.size() && !destroyed_; ++timer) {
    // Reaches 0 before OnTimer runs, so the handler may set this timer again.
    if (timers_[timer] > 0 && --timers_[timer] == 0) OnTimer(timer);
  }
}

}  // namespace posiciones
