#pragma once

#include "common/context.h"

namespace posiciones {

// Puts an empty typed line on the screen, with the keyboard and the buttons that change it.
void AddKeyboard(Context& app);

}  // namespace posiciones
