#pragma once

#include <string>
#include <string_view>

#include "platform/ini_storage.h"

namespace posiciones {

inline constexpr std::string_view kSpanish = "es";
inline constexpr std::string_view kEnglish = "en";

// Whatever string is stored, known or not; Spanish if there is none.
std::string ReadLanguage(IniStorage& files);
void WriteLanguage(IniStorage& files, std::string_view language);

}  // namespace posiciones
