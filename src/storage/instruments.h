/*
 * Holds the fixed data of each instrument in tables indexed by the Instrument value: its number of
 * keys and the names of its files. Rows are matched by position alone, so the enum, kInstruments
 * and the tables must keep the same order and grow together.
 */
#pragma once

#include <cstddef>
#include <string_view>

namespace posiciones {

enum class Instrument { basson, clarinet, flauta, oboe, saxo };

inline constexpr Instrument kInstruments[] = {Instrument::basson, Instrument::clarinet,
                                              Instrument::flauta, Instrument::oboe,
                                              Instrument::saxo};

// A table with one row for each instrument: bassoon, clarinet, flute, oboe, saxophone.
template <typename Row>
struct PerInstrument {
  // A table given too few rows still compiles, and its last rows are then zero or empty.
  Row rows[std::size(kInstruments)];

  constexpr Row& operator[](Instrument i) { return rows[static_cast<std::size_t>(i)]; }
  constexpr const Row& operator[](Instrument i) const { return rows[static_cast<std::size_t>(i)]; }
};

inline constexpr PerInstrument<std::size_t> kKeyCounts{{28, 24, 16, 24, 23}};

struct InstrumentFiles {
  std::string_view key_states;
  std::string_view pages;
};

inline constexpr PerInstrument<InstrumentFiles> kFiles{{
    {"posiciones f.ini", "posiciones n.ini"},
    {"posiciones c.ini", "posiciones n cl.ini"},
    {"posiciones ft.ini", "posiciones n fl.ini"},
    {"posiciones ob.ini", "posiciones n ob.ini"},
    {"posiciones sx.ini", "posiciones n sx.ini"},
}};

}  // namespace posiciones
