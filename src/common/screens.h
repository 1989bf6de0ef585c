#pragma once

#include <cstdint>
#include <optional>

#include "platform/runtime.h"
#include "storage/instruments.h"

namespace posiciones {

// In screen order. Each instrument has four slot pickers and then its fingering screen, the board;
// the instruments follow one another as in Instrument.
enum class Screen : std::uint8_t {
  splash,
  menu,
  room_info,
  room_observa,
  room_wright,
  basson_rooms,
  basson_rooms_2,
  basson_rooms_3,
  basson_rooms_4,
  basson_positions,
  clarinet_rooms,
  clarinet_rooms_2,
  clarinet_rooms_3,
  clarinet_rooms_4,
  clarinet_positions,
  flauta_rooms,
  flauta_rooms_2,
  flauta_rooms_3,
  flauta_rooms_4,
  flauta_positions,
  oboe_rooms,
  oboe_rooms_2,
  oboe_rooms_3,
  oboe_rooms_4,
  oboe_positions,
  saxo_rooms,
  saxo_rooms_2,
  saxo_rooms_3,
  saxo_rooms_4,
  saxo_positions,
};

// One of the screens on which an instrument offers its pages, five at a time.
struct Picker {
  static constexpr int kPerInstrument = 4;
  static constexpr int kSlots = 5;

  Instrument instrument;
  int index;  // From 0.

  constexpr int FirstPage() const { return index * kSlots; }
};

// Where the buttons of a screen's top corners stand.
inline constexpr Point kTopLeft{54, 44};
inline constexpr Point kTopRight{586, 44};

Screen PickerScreen(Picker picker);
Screen BoardScreen(Instrument instrument);

// Nothing for a screen of another kind.
std::optional<Picker> PickerOn(Screen screen);
std::optional<Instrument> BoardOn(Screen screen);

}  // namespace posiciones
