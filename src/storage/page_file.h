#pragma once

#include <optional>
#include <string_view>

#include "platform/ini_storage.h"
#include "storage/instruments.h"
#include "storage/page.h"

namespace posiciones {

// A choice from one of the header's lists, stored as "n1" for the top row, "n2" for the next.
struct Code {
  std::string_view key;
  int rows;
};

inline constexpr Code kNoteName{"nombre", 13};
inline constexpr Code kNumber{"numero", 7};

// An observation mark, stored as 0 or 1.
struct Mark {
  std::string_view key;
};

inline constexpr Mark kPianissimo{"pp"};
inline constexpr Mark kFortissimo{"ff"};
inline constexpr Mark kHorseshoeUp{"herradura up"};
inline constexpr Mark kHorseshoeDown{"herradura down"};

// An instrument's open page file: all that its pages hold but the keys, in the sections "0a" to
// "19a". It is the only copy, and is saved when this object ends.
class PageFile {
 public:
  PageFile(IniStorage& files, Instrument instrument)
      : file_(files.Open(kFiles[instrument].pages)) {}

  // Counted from 1. Nothing unless the file holds exactly the code of a row.
  std::optional<int> Row(Page page, Code code) const;
  // A row that the list does not have writes nothing.
  void SetRow(Page page, Code code, int row);

  // False if it was never set; nothing if the file holds a number other than 0 and 1.
  std::optional<bool> IsMarked(Page page, Mark mark) const;
  void SetMarked(Page page, Mark mark, bool marked);

  // Empty if there is none. Valid until the next write, or this object's end.
  std::string_view WrittenNote(Page page) const;
  void SetWrittenNote(Page page, std::string_view note);

 private:
  IniFile file_;
};

}  // namespace posiciones
