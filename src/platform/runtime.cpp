/*
 * Drives one screen's controls through the fixed steps of a frame and routes touches to them.
 * RunFrame gives the same touches first to the zones and later to DeliverTaps, so frame handlers
 * already see this frame's zone state. Controls destroyed along the way are passed over until
 * drawing is done and only then erased. A requested screen change comes last and replaces
 * controls, zones and fingers together.
 */
#include "platform/runtime.h"

namespace posiciones {

template <typename Handler>
void Runtime::ForEachControl(Handler handler) {
  // NOLINTNEXTLINE(modernize-loop-convert): a handler may create controls.
  for (std::size_t i = 0; i < controls_.size(); ++i) {
    // A handler that creates a control may make the vector move its pointers, but the control
    // passed here stays where it is on the heap.
    if (!controls_[i]->destroyed_) handler(*controls_[i]);
  }
}

Picture Runtime::RunFrame(std::span<const Touch> touches) {
  ForEachControl([](Control& control) { control.RunTimers(); });
  zones_.Update(touches);
  ForEachControl([](Control& control) { control.OnFrame(); });
  DeliverTaps(touches);
  ForEachControl([](Control& control) { control.JumpTo(control.position() + control.velocity_); });
  ForEachControl([](Control& control) { control.OnEndOfFrame(); });

  Picture picture;
  ForEachControl([&](Control& control) { control.OnDraw(picture); });
  ForEachControl([&](Control& control) { control.OnDrawGui(picture); });

  std::erase_if(controls_, [](const auto& control) { return control->destroyed_; });
  if (next_screen_) Enter(*next_screen_);
  return picture;
}

void Runtime::DeliverTaps(std::span<const Touch> touches) {
  for (const Touch& touch : touches) {
    if (touch.phase == Touch::Phase::kDown) {
      fingers_down_[touch.finger] = IsCovered(touch.at);
    } else if (touch.phase == Touch::Phase::kCancel) {
      fingers_down_.clear();
    } else if (const auto finger = fingers_down_.extract(touch.finger)) {
      // An up whose finger has no entry, as after a cancel, extracts an empty node and taps
      // nothing.
      Tap(touch.at, finger.mapped());
    }
  }
}

bool Runtime::IsCovered(Point point) const {
  return std::ranges::any_of(controls_, [point](const auto& control) {
    return control->Covers() && control->IsAt(point);
  });
}

// Front to back, so a control that the tap creates does not receive it.
void Runtime::Tap(Point point, bool began_on_cover) {
  for (std::size_t i = controls_.size(); i-- > 0;) {
    Control& control = *controls_[i];
    if (control.destroyed_ || !control.IsAt(point)) continue;
    if (control.Covers() || !began_on_cover) control.OnTap();
    if (control.Covers()) return;
  }
}

void Runtime::Enter(Screen screen) {
  controls_.clear();
  zones_ = {};
  fingers_down_.clear();
  screen_ = screen;
  // Reset before populate_ runs, so a GoTo made while the screen is being filled survives until
  // the end of the next frame.
  next_screen_.reset();
  populate_(screen);
}

}  // namespace posiciones
