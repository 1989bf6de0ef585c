#pragma once

#include <functional>
#include <string_view>

namespace posiciones {

// Opens an address outside the app. Nothing waits for it or learns how it went.
using Browser = std::function<void(std::string_view address)>;

}  // namespace posiciones
