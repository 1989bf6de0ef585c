#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/geometry.h"

// The images and fonts inside the program. tools/pack_art.cpp makes the definitions from assets/.

namespace posiciones {

// The names are in the generated "art/images.h". The platform needs none of them.
enum class Image : std::uint16_t;

enum class Font { font0, font1 };

struct ImageFrame {
  Rect bounds;            // Whole units, counted from the image's origin.
  std::string_view png;   // Covers `bounds` exactly, at several pixels to a unit.
  std::string_view mask;  // A bit for each square unit of `bounds`, row by row; set where opaque.

  bool IsOpaqueAt(Point from_origin) const {
    if (!bounds.Contains(from_origin)) return false;
    const Point cell = from_origin - bounds.TopLeft();
    const auto whole = [](double length) { return static_cast<std::size_t>(length); };
    const std::size_t bit = whole(cell.y) * whole(bounds.width) + whole(cell.x);
    return bit / 8 < mask.size() && (mask[bit / 8] >> (bit % 8) & 1) != 0;
  }
};

struct Typeface {
  int size;  // Units.
  std::string_view file;
};

// `frame` must be one that the image has.
const ImageFrame& FrameOf(Image image, int frame = 0);

const Typeface& TypefaceOf(Font font);

}  // namespace posiciones
