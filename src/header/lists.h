#pragma once

#include "common/context.h"

namespace posiciones {

// Puts the note-name list and the number list on a fingering screen, both closed. Call it after
// adding the keys, which an open list must cover.
void AddHeaderLists(Context& app, Instrument instrument);

}  // namespace posiciones
