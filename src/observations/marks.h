#pragma once

#include "common/context.h"

namespace posiciones {

// Puts the observed page's four mark boxes on the screen, each under its symbol.
void AddMarkBoxes(Context& app);

}  // namespace posiciones
