/*
 * Translates between an instrument's pages and the strings and numbers of an INI file: a row
 * chosen for a code, marks, and the written note. Row and IsMarked answer std::nullopt when the
 * stored value is not one that the setters write.
 */
#include "storage/page_file.h"

#include <string>

namespace posiciones {
namespace {

constexpr std::string_view kWrittenNoteKey = "escribe";

// The letter is "a" for every page.
std::string Section(Page page) { return std::to_string(page.index()) + 'a'; }

std::string CodeOf(int row) { return 'n' + std::to_string(row); }

}  // namespace

std::optional<int> PageFile::Row(Page page, Code code) const {
  const std::string_view stored = file_.ReadString(Section(page), code.key, "");
  // Whole codes are compared and no number is parsed: "n3" is row 3, but "n03" matches nothing.
  for (int row = 1; row <= code.rows; ++row) {
    if (stored == CodeOf(row)) return row;
  }
  return std::nullopt;
}

void PageFile::SetRow(Page page, Code code, int row) {
  // A row out of range is ignored, and the stored one stays.
  if (row >= 1 && row <= code.rows) file_.WriteString(Section(page), code.key, CodeOf(row));
}

std::optional<bool> PageFile::IsMarked(Page page, Mark mark) const {
  // A missing mark reads as 0, so it counts as unmarked, not as unknown.
  const double stored = file_.ReadNumber(Section(page), mark.key, 0);
  if (stored != 0 && stored != 1) return std::nullopt;
  return stored == 1;
}

void PageFile::SetMarked(Page page, Mark mark, bool marked) {
  file_.WriteNumber(Section(page), mark.key, marked ? 1 : 0);
}

std::string_view PageFile::WrittenNote(Page page) const {
  return file_.ReadString(Section(page), kWrittenNoteKey, "");
}

void PageFile::SetWrittenNote(Page page, std::string_view note) {
  file_.WriteString(Section(page), kWrittenNoteKey, note);
}

}  // namespace posiciones
