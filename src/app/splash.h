#pragma once

#include "common/context.h"

namespace posiciones {

// The first screen of every launch, and never entered again: it loads the key states and the
// language, shows the name, and gives way to the menu.
void AddSplash(Context& app);

}  // namespace posiciones
