#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/art.h"
#include "platform/geometry.h"

namespace posiciones {

struct Colour {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;

  friend constexpr bool operator==(Colour, Colour) = default;
};

inline constexpr Colour kBlack{0, 0, 0};
inline constexpr Colour kPaper{0xf7, 0xf3, 0xea};
inline constexpr Colour kInk{0x22, 0x30, 0x3c};

// What one frame shows: things to draw on paper, back to front, in layout units. Two pictures that
// compare equal look the same.
class Picture {
 public:
  struct Fill {
    Rect area;
    Colour colour;
    friend bool operator==(const Fill&, const Fill&) = default;
  };
  struct Sprite {
    Image image;
    Point origin;
    int frame = 0;
    friend bool operator==(const Sprite&, const Sprite&) = default;
  };
  struct Text {
    std::string line;
    Point start;
    Font font;
    Colour colour;
    friend bool operator==(const Text&, const Text&) = default;
  };
  using Item = std::variant<Fill, Sprite, Text>;

  void DrawFill(Rect area, Colour colour);
  void DrawImage(Image image, Point origin, int frame = 0);

  // One line, left-aligned and vertically centred on `start`, seen up to the layout's right edge.
  // `line` may hold any bytes, and its length costs nothing.
  void DrawText(std::string_view line, Point start, Font font, Colour colour);

  const std::vector<Item>& items() const { return items_; }

  friend bool operator==(const Picture&, const Picture&) = default;

 private:
  std::vector<Item> items_;
};

}  // namespace posiciones
