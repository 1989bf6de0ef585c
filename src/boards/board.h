#pragma once

#include "common/context.h"

namespace posiciones {

// Puts the instrument's keys on the screen. Each shows its state on the current page, and a tap
// switches and stores it.
void AddBoard(Context& app, Instrument instrument);

}  // namespace posiciones
