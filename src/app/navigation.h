#pragma once

#include "common/context.h"

namespace posiciones {

// From a board to the slot picker that holds its page; from anywhere else to the menu.
void AddBackButton(Context& app);

void AddExitButton(Runtime& runtime);
void AddInfoButton(Runtime& runtime);

}  // namespace posiciones
