#pragma once

#include <string_view>

#include "platform/geometry.h"
#include "storage/instruments.h"

// Where a user taps. Written apart from the app's own tables, so that the tests check those.

namespace posiciones {

inline constexpr Point kBack{54, 44};
inline constexpr Point kExit{54, 44};
inline constexpr Point kFlag{384, 44};
inline constexpr Point kInfo{586, 44};
inline constexpr Point kSpanishFlag{397, 896};
inline constexpr Point kEnglishFlag{522, 896};
inline constexpr Point kBackward{365, 888};
inline constexpr Point kForward{552, 888};
inline constexpr Point kNoteField{400, 42};
inline constexpr Point kNumberField{560, 42};
inline constexpr Point kObservations{550, 850};
inline constexpr Point kNoteButton{550, 440};
inline constexpr Point kSave{586, 44};
inline constexpr Point kCaseButton{70, 590};
inline constexpr Point kSpaceButton{320, 590};
inline constexpr Point kClearButton{570, 590};
inline constexpr Point kEnterKey{70, 894};
inline constexpr Point kClearKey{570, 894};

// Slots, links and mark boxes count from 0; the rows of the lists from 1, like their codes.
constexpr Point Slot(int index) { return {320, 224.0 + 130 * index}; }
constexpr Point Link(int index) { return {320, 464.0 + 100 * index}; }
constexpr Point MarkBox(int index) { return {110.0 + 140 * index, 710}; }
constexpr Point NoteRow(int row) { return {400, 42.0 + 64 * row}; }
constexpr Point NumberRow(int row) { return {565, 32.0 + 81 * row}; }

constexpr Point MenuRow(Instrument instrument) {
  return Slot(PerInstrument<int>{{1, 0, 2, 3, 4}}[instrument]);
}

// The middle of a finger hole of each board.
inline constexpr PerInstrument<Point> kFingerHole{
    {{330, 294}, {205, 268}, {134, 214}, {230, 190}, {164, 198}}};

constexpr Point KeyboardKey(char character) {
  Point first{40, 696};
  for (const std::string_view row : {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM,.-"}) {
    const Point indent{row.size() == 9 ? 30.0 : 0.0, 0};
    if (const std::size_t at = row.find(character); at != std::string_view::npos) {
      return first + indent + Point{62, 0} * static_cast<double>(at);
    }
    first.y += 64;
  }
  return {320, 894};  // The space bar.
}

}  // namespace posiciones
