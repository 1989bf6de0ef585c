#pragma once

#include "common/context.h"

namespace posiciones {

// The flag of the language in force. A tap slides in the table from which another is chosen.
void AddLanguageFlag(Context& app);

}  // namespace posiciones
