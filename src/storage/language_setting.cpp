#include "storage/language_setting.h"

#include "storage/instruments.h"

namespace posiciones {
namespace {

// It shares the file with the bassoon's keys, whose sections all end in a letter.
constexpr std::string_view kFile = kFiles[Instrument::basson].key_states;
constexpr std::string_view kSection = "0";
constexpr std::string_view kKey = "idioma";

}  // namespace

std::string ReadLanguage(IniStorage& files) {
  return std::string(files.Open(kFile).ReadString(kSection, kKey, kSpanish));
}

void WriteLanguage(IniStorage& files, std::string_view language) {
  files.Open(kFile).WriteString(kSection, kKey, language);
}

}  // namespace posiciones
