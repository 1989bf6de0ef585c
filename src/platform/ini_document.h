#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace posiciones {

// The text of an INI file. Any bytes make a document, and a change touches only its own entry:
// comments, unknown entries, senseless lines, a BOM and CRLF line ends all stay as they are.
// Names are case-sensitive and may hold blanks. Of two entries with one name the first counts.
class IniDocument {
 public:
  explicit IniDocument(std::string text = "");

  const std::string& text() const { return text_; }

  // The value without its quotes, valid until the document changes.
  std::optional<std::string_view> String(std::string_view section, std::string_view key) const;
  // Nothing unless the value, quoted or not, is a finite number. The locale plays no part.
  std::optional<double> Number(std::string_view section, std::string_view key) const;

  // Replaces or adds an entry. `literal` comes from Literal().
  void Set(std::string_view section, std::string_view key, std::string_view literal);

  // How a value is spelled in the file, so that it reads back exactly.
  static std::string Literal(std::string_view value);
  static std::string Literal(double value);

 private:
  template <typename T>
  using ByName = std::map<std::string, T, std::less<>>;

  struct Entry {
    std::size_t literal_start;
    std::size_t literal_size;
    std::string value;
  };
  struct Section {
    ByName<Entry> entries;
    std::size_t end = 0;  // Just behind the line of its last entry, or of its heading.
  };

  void Index();
  const Entry* Find(std::string_view section, std::string_view key) const;
  void InsertLine(std::size_t at, std::string line);

  std::string text_;
  ByName<Section> sections_;
};

}  // namespace posiciones
