/*
 * Turns a row number stored in a page's file into its picture, through tables ordered like the
 * rows of the header lists. The file holds the row's position, so reordering a table changes what
 * pages already stored show.
 */
#include "header/labels.h"

namespace posiciones {
namespace {

constexpr Image kNoteNames[] = {
    Image::spr_letra_g1, Image::spr_letra_g,  Image::spr_letra_f1, Image::spr_letra_f,
    Image::spr_letra_e,  Image::spr_letra_d1, Image::spr_letra_d,  Image::spr_letra_c1,
    Image::spr_letra_c,  Image::spr_letra_b,  Image::spr_letra_a1, Image::spr_letra_a,
};

constexpr Image kNumbers[] = {
    Image::spr_numero_1, Image::spr_numero_2, Image::spr_numero_3,
    Image::spr_numero_4, Image::spr_numero_5, Image::spr_numero_6,
};

}  // namespace

constexpr Label kNoteNameLabel{kNoteName, kNoteNames};
constexpr Label kNumberLabel{kNumber, kNumbers};

void Label::Draw(Picture& picture, Point centre, const PageFile& file, Page page) const {
  const std::optional<int> row = file.Row(page, code);
  // Rows count from 1: of the 13 note-name rows, 12 draws the last image and 13, the blank, draws
  // none.
  if (row && *row <= std::ssize(images)) {
    picture.DrawImage(images[static_cast<std::size_t>(*row - 1)], centre);
  }
}

}  // namespace posiciones
