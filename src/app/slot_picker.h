#pragma once

#include "common/context.h"
#include "platform/browser.h"

namespace posiciones {

// The five slots of a slot picker with what their pages hold, and the arrows to the other pickers.
void AddSlotPicker(Context& app, Picker picker, const Browser& browser);

}  // namespace posiciones
