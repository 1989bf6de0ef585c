/*
 * Scales an RGBA image to a rectangle that may begin and end between whole pixels, weighting each
 * old pixel by the area it covers in a new one. Shares() works out the weights along one axis;
 * Resample() uses them first to merge old rows into a line, then to merge that line's columns into
 * pixels. The sums stay multiplied by alpha until AppendTo() divides it out.
 */
#include "platform/resample.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace posiciones {
namespace {

// How much of a new pixel one old pixel makes up, along one axis.
struct Share {
  std::size_t old_pixel;
  float weight;
};

// The shares of each new pixel when `count` old ones are stretched from `start` over `length`.
std::vector<std::vector<Share>> Shares(std::size_t count, double start, double length) {
  // Two old pixels from 0.5 over a length of 3 touch four new ones. The first covers 0.5 to 2 and
  // gives shares 0.5 and 1; the second covers 2 to 3.5 and gives 1 and 0.5.
  const double first = std::floor(start);
  const double step = length / static_cast<double>(count);
  std::vector<std::vector<Share>> shares(
      static_cast<std::size_t>(std::ceil(start + length) - first));
  for (std::size_t old_pixel = 0; old_pixel < count; ++old_pixel) {
    const double from = start - first + step * static_cast<double>(old_pixel);
    for (auto pixel = static_cast<std::size_t>(from); pixel < shares.size(); ++pixel) {
      const auto edge = static_cast<double>(pixel);
      const double overlap = std::min(from + step, edge + 1) - std::max(from, edge);
      // Beyond the old pixel's far edge, no later new pixel can overlap it.
      if (overlap <= 0) break;
      shares[pixel].push_back({old_pixel, static_cast<float>(overlap)});
    }
  }
  return shares;
}

// Colours count by their alpha, or the black of transparent pixels would darken every edge.
struct Sum {
  std::array<float, 4> channels{};

  void AddPixel(const std::uint8_t* rgba, float weight) {
    const float alpha = weight * static_cast<float>(rgba[3]);
    for (std::size_t i = 0; i < 3; ++i) channels[i] += alpha * static_cast<float>(rgba[i]);
    channels[3] += alpha;
  }

  void AddSum(const Sum& other, float weight) {
    for (std::size_t i = 0; i < 4; ++i) channels[i] += weight * other.channels[i];
  }

  void AppendTo(std::vector<std::uint8_t>& rgba) const {
    const auto append = [&](float value) {
      // Adding 0.5 rounds to the nearest value. The limit keeps a sum slightly above 255 within a
      // byte.
      rgba.push_back(static_cast<std::uint8_t>(std::min(value + 0.5F, 255.0F)));
    };
    const float alpha = channels[3];
    // Half opaque red and half transparent black still give red 255, with alpha 128. Without alpha
    // there is no colour to recover.
    for (std::size_t i = 0; i < 3; ++i) append(alpha > 0 ? channels[i] / alpha : 0);
    append(alpha);
  }
};

}  // namespace

Raster Resample(std::span<const std::uint8_t> rgba, int width, Rect target) {
  const auto old_width = static_cast<std::size_t>(width);
  const auto columns = Shares(old_width, target.x, target.width);
  // The height follows from the size: 800 bytes at width 20 make 10 rows. `width` must not be 0.
  const auto rows = Shares(rgba.size() / 4 / old_width, target.y, target.height);

  Raster raster{static_cast<int>(std::floor(target.x)),
                static_cast<int>(std::floor(target.y)),
                static_cast<int>(columns.size()),
                static_cast<int>(rows.size()),
                {}};
  raster.rgba.reserve(columns.size() * rows.size() * 4);
  std::vector<Sum> line;
  for (const auto& row : rows) {
    line.assign(old_width, {});
    for (const auto [y, weight] : row) {
      for (std::size_t x = 0; x < old_width; ++x) {
        line[x].AddPixel(&rgba[(y * old_width + x) * 4], weight);
      }
    }
    for (const auto& column : columns) {
      Sum pixel;
      // At the target's edges the weights add up to less than 1, so alpha fades there while the
      // colour holds.
      for (const auto [x, weight] : column) pixel.AddSum(line[x], weight);
      pixel.AppendTo(raster.rgba);
    }
  }
  return raster;
}

}  // namespace posiciones
