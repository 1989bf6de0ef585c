#pragma once

#include <span>

#include "art/images.h"
#include "platform/picture.h"
#include "storage/page_file.h"

namespace posiciones {

// What a stored code looks like, in the page header and in the slot summaries alike.
struct Label {
  Code code;
  std::span<const Image> images;  // From the top row down. The last row is blank and has none.

  // Draws nothing if the page holds the blank row, or no code.
  void Draw(Picture& picture, Point centre, const PageFile& file, Page page) const;
};

extern const Label kNoteNameLabel;
extern const Label kNumberLabel;

}  // namespace posiciones
