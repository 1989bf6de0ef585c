#pragma once

#include <optional>

#include "common/context.h"

// The ways into and out of the observations and note screens, and the page that both belong to.

namespace posiciones {

struct ObservedPage {
  Instrument instrument;
  Page page;
};

// The current page of the board from which the observations were opened, if there is one.
std::optional<ObservedPage> Observed(const Globals& globals);

void AddObservationsButton(Context& app, Instrument instrument);
void AddNoteButton(Context& app);
void AddReturnButton(Context& app);

// From the observations or the note screen to the screen that opened it. Saves nothing.
void Return(Context& app);

}  // namespace posiciones
