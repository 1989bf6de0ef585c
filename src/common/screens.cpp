/*
 * Converts between a screen's number and what it shows: a picker of some instrument, or its board.
 * Both directions rest on ScreenOf, so the searches can't disagree with the forward functions.
 */
#include "common/screens.h"

namespace posiciones {
namespace {

constexpr Screen ScreenOf(Instrument instrument, int index) {
  // Five screens to an instrument: the second picker of flauta is 5 + 2 * 5 + 1 = 16,
  // flauta_rooms_2.
  return static_cast<Screen>(static_cast<int>(Screen::basson_rooms) +
                             static_cast<int>(instrument) * (Picker::kPerInstrument + 1) + index);
}

// Checking the last screen catches an instrument's block that has gained or lost a screen.
static_assert(ScreenOf(Instrument::saxo, Picker::kPerInstrument) == Screen::saxo_positions);

}  // namespace

Screen PickerScreen(Picker picker) { return ScreenOf(picker.instrument, picker.index); }

Screen BoardScreen(Instrument instrument) { return ScreenOf(instrument, Picker::kPerInstrument); }

std::optional<Picker> PickerOn(Screen screen) {
  for (const Instrument instrument : kInstruments) {
    for (int index = 0; index < Picker::kPerInstrument; ++index) {
      if (screen == ScreenOf(instrument, index)) return Picker{instrument, index};
    }
  }
  return std::nullopt;
}

std::optional<Instrument> BoardOn(Screen screen) {
  for (const Instrument instrument : kInstruments) {
    if (screen == BoardScreen(instrument)) return instrument;
  }
  return std::nullopt;
}

}  // namespace posiciones
