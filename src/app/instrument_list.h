#pragma once

#include "common/context.h"

namespace posiciones {

// The menu's five rows, in the language in force. Each opens its instrument's first slot picker.
void AddInstrumentList(Context& app);

}  // namespace posiciones
