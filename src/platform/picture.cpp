#include "platform/picture.h"

#include <algorithm>
#include <utility>

namespace posiciones {
namespace {

// Enough of the narrowest characters, at four bytes each, to cross the layout.
constexpr std::size_t kMostVisibleBytes = 512;

bool IsControlCharacter(char c) { return static_cast<unsigned char>(c) < ' '; }

}  // namespace

void Picture::DrawFill(Rect area, Colour colour) { items_.emplace_back(Fill{area, colour}); }

void Picture::DrawImage(Image image, Point origin, int frame) {
  items_.emplace_back(Sprite{image, origin, frame});
}

void Picture::DrawText(std::string_view line, Point start, Font font, Colour colour) {
  if (line.empty()) return;
  std::string visible(line.substr(0, kMostVisibleBytes));
  std::ranges::replace_if(visible, IsControlCharacter, ' ');
  items_.emplace_back(Text{std::move(visible), start, font, colour});
}

}  // namespace posiciones
