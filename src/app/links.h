#pragma once

#include "platform/browser.h"
#include "platform/runtime.h"

namespace posiciones {

// The links to the maker's site and to the store listings of the four other apps.
void AddLinks(Runtime& runtime, const Browser& browser);

}  // namespace posiciones
