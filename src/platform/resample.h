#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/geometry.h"

namespace posiciones {

// A block of pixels, red, green, blue and straight alpha, row by row, and where it lies.
struct Raster {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

// Stretches an image `width` pixels wide over `target`, whose edges may lie between pixels. Each
// new pixel is the mean of the area that it covers, so fine lines stay smooth at every scale.
Raster Resample(std::span<const std::uint8_t> rgba, int width, Rect target);

}  // namespace posiciones
