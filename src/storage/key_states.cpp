/*
 * Loads one instrument's key states when constructed, so Get is answered from memory alone, while
 * Store writes to the file and then updates the memory.
 */
#include "storage/key_states.h"

#include <string>

namespace posiciones {
namespace {

constexpr std::string_view kStateKey = "posiciones";

// The 20 pages take the letters a to t, so key 13 on page 2 is "13c".
std::string Section(std::size_t page, std::size_t key) {
  return std::to_string(key) + static_cast<char>('a' + page);
}

std::size_t IndexOf(Page page) { return static_cast<std::size_t>(page.index()); }

}  // namespace

KeyStates::KeyStates(IniStorage& files, Instrument instrument)
    : file_name_(kFiles[instrument].key_states) {
  pages_.fill(std::vector<double>(kKeyCounts[instrument]));
  if (!files.Exists(file_name_)) return;
  const IniFile file = files.Open(file_name_);
  for (std::size_t page = 0; page < pages_.size(); ++page) {
    for (std::size_t key = 0; key < pages_[page].size(); ++key) {
      pages_[page][key] = file.ReadNumber(Section(page, key), kStateKey, 0);
    }
  }
}

// A default-constructed KeyStates has no keys, so Get throws std::out_of_range, as it does for an
// index past the instrument's last key.
double KeyStates::Get(Page page, std::size_t key) const { return pages_[IndexOf(page)].at(key); }

void KeyStates::Store(IniStorage& files, Page page, std::size_t key, double state) {
  files.Open(file_name_).WriteNumber(Section(IndexOf(page), key), kStateKey, state);
  pages_[IndexOf(page)].at(key) = state;
}

}  // namespace posiciones
