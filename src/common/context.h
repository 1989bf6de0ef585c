#pragma once

#include <optional>
#include <string>

#include "common/screens.h"
#include "platform/ini_storage.h"
#include "platform/runtime.h"
#include "storage/instruments.h"
#include "storage/key_states.h"
#include "storage/page.h"

namespace posiciones {

// All that lasts from one screen to the next, besides the files.
struct Globals {
  int pantalla = -1;  // The index of the page being shown; any other number selects no page.
  std::string idioma;
  PerInstrument<KeyStates> key_states;

  bool desplegable_notas = false;    // The note-name list is open.
  bool desplegable_numeros = false;  // The number list is open.
  int n = 0;                         // The note-name row last pressed, from 1.
  int num = 0;                       // The number row last pressed, from 1.

  std::optional<Screen> habitacion_previa;          // Where the observations were opened from.
  std::optional<Screen> habitacion_previa_escribe;  // Where the note screen was opened from.
  std::string cadena;                               // The typed line.
  int cuenta = 0;  // Characters that the keyboard has typed since the count was last reset.

  std::optional<Page> CurrentPage() const { return Page::At(pantalla); }
};

// What the app hands down to its controls and procedures.
struct Context {
  Runtime& runtime;
  IniStorage& files;
  Globals globals{};
};

}  // namespace posiciones
