#pragma once

#include <algorithm>

#include "platform/geometry.h"

namespace posiciones {

inline constexpr Size kLayout{640, 960};
inline constexpr double kStripHeight = 50;
// The least that a display shows: the layout, standing on the banner's strip.
inline constexpr Size kLayoutAndStrip{kLayout.width, kLayout.height + kStripHeight};

// How the layout lies on a display: as large as fits, centred in what the strip leaves free.
class Viewport {
 public:
  explicit constexpr Viewport(Size pixels = kLayoutAndStrip)
      : pixels_(pixels),
        scale_(std::min(pixels.width / kLayoutAndStrip.width,
                        pixels.height / kLayoutAndStrip.height)) {}

  constexpr Size pixels() const { return pixels_; }
  // Pixels to a unit.
  constexpr double scale() const { return scale_; }

  // The whole display in units; it reaches beyond the layout on two sides or more.
  constexpr Rect Display() const {
    const double width = pixels_.width / scale_;
    const double height = pixels_.height / scale_;
    return {(kLayoutAndStrip.width - width) / 2, (kLayoutAndStrip.height - height) / 2, width,
            height};
  }

  // The band along the display's lower edge, in units.
  constexpr Rect Strip() const {
    const Rect display = Display();
    return {display.x, display.y + display.height - kStripHeight, display.width, kStripHeight};
  }

  constexpr Point ToUnits(Point pixel) const { return pixel / scale_ + Display().TopLeft(); }
  constexpr Point ToPixels(Point units) const { return (units - Display().TopLeft()) * scale_; }

 private:
  Size pixels_;
  double scale_;
};

}  // namespace posiciones
