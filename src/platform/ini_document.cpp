/*
 * Holds the text of an INI file together with an index of its entries. Index() walks the lines
 * once and records where each literal lies in the text and which value it stands for; lookups
 * consult only that index. Set() edits the text at the recorded offsets and then indexes it anew,
 * since an edit shifts whatever lies behind it. This is why the views that String() hands out end
 * with a change.
 */
#include "platform/ini_document.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <utility>

namespace posiciones {
namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";
constexpr auto kNone = std::string_view::npos;

// Between quotes, a backslash and the letter of kEscapes stand for the character of kEscaped.
constexpr std::string_view kEscaped = "\\\"\n\r";
// Must keep the order of kEscaped: a position found in one string is used in the other.
constexpr std::string_view kEscapes = "\\\"nr";

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  // If all is blank, npos + 1 wraps to 0 and leaves an empty view. That view still points into the
  // text, which Index() needs to work out offsets.
  text = text.substr(0, text.find_last_not_of(kBlanks) + 1);
  return text.substr(std::min(text.find_first_not_of(kBlanks), text.size()));
}

// What stands behind an entry's '=', less a comment: a blank and a ';' outside quotes begin one.
std::string_view LiteralIn(std::string_view rest) {
  bool quoted = false;
  for (std::size_t i = 0; i < rest.size(); ++i) {
    if (rest[i] == '"') quoted = !quoted;
    // Steps over the escaped character, so that \" doesn't end the quotes.
    if (quoted && rest[i] == '\\') ++i;
    // For a ;b the literal is a, while a;b is kept whole.
    if (!quoted && (rest.substr(i, 2) == " ;" || rest.substr(i, 2) == "\t;"))
      return Trim(rest.substr(0, i));
  }
  return Trim(rest);
}

std::string ValueOf(std::string_view literal) {
  // The size check keeps a lone quote from serving as both the opening and the closing one.
  const bool quoted = literal.size() >= 2 && literal.front() == '"' && literal.back() == '"';
  if (!quoted) return std::string(literal);
  const std::string_view inner = literal.substr(1, literal.size() - 2);
  std::string value;
  for (std::size_t i = 0; i < inner.size(); ++i) {
    const bool backslash = inner[i] == '\\' && i + 1 < inner.size();
    const std::size_t escape = backslash ? kEscapes.find(inner[i + 1]) : kNone;
    // A backslash before any other letter stands for itself, so "C:\dir" keeps its backslash.
    value += escape == kNone ? inner[i] : kEscaped[escape];
    if (escape != kNone) ++i;
  }
  return value;
}

}  // namespace

IniDocument::IniDocument(std::string text) : text_(std::move(text)) { Index(); }

std::optional<std::string_view> IniDocument::String(std::string_view section,
                                                    std::string_view key) const {
  const Entry* entry = Find(section, key);
  if (!entry) return std::nullopt;
  return entry->value;
}

std::optional<double> IniDocument::Number(std::string_view section, std::string_view key) const {
  std::string_view digits = Trim(String(section, key).value_or(""));
  // from_chars accepts no leading plus, so one is dropped. With +-5 it stays, or the text would
  // pass as -5.
  if (digits.starts_with('+') && !digits.starts_with("+-")) digits.remove_prefix(1);
  const char* const end = digits.data() + digits.size();
  double number = 0;
  const auto [stop, error] = std::from_chars(digits.data(), end, number);
  // Text behind the number, as in 12px, is refused. from_chars also reads inf and nan, hence the
  // check for a finite number.
  if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
  return number;
}

void IniDocument::Set(std::string_view section, std::string_view key, std::string_view literal) {
  const std::string line = std::string(key).append("=").append(literal);
  if (const Entry* entry = Find(section, key)) {
    text_.replace(entry->literal_start, entry->literal_size, literal);
  } else if (const auto known = sections_.find(section); known != sections_.end()) {
    // Goes right behind the section's last entry, ahead of any blank lines or comments that follow
    // it.
    InsertLine(known->second.end, line);
  } else {
    InsertLine(text_.size(), std::string("[").append(section).append("]"));
    // The size is asked for again, since the heading has just made the text longer.
    InsertLine(text_.size(), line);
  }
  Index();
}

std::string IniDocument::Literal(std::string_view value) {
  std::string literal = "\"";
  for (const char c : value) {
    const std::size_t escape = kEscaped.find(c);
    if (escape != kNone) literal += '\\';
    literal += escape == kNone ? c : kEscapes[escape];
  }
  return literal + '"';
}

std::string IniDocument::Literal(double value) {
  char digits[32];
  // Without a format, to_chars writes the shortest digits that read back as the same double, such
  // as 0.1.
  return {std::begin(digits), std::to_chars(std::begin(digits), std::end(digits), value).ptr};
}

void IniDocument::Index() {
  sections_.clear();
  Section* section = nullptr;
  const std::string_view text = text_;
  for (std::size_t end = text.starts_with(kBom) ? kBom.size() : 0; end < text.size();) {
    const std::size_t start = end;
    // A last line without a line feed makes find return npos; the minimum is then size - 1, and
    // `end` becomes the size.
    end = std::min(text.find('\n', start), text.size() - 1) + 1;
    const std::string_view line = Trim(text.substr(start, end - start));
    const std::size_t equals = line.find('=');

    if (line.starts_with('[')) {
      // A broken heading still ends the section before it, which must not inherit its entries.
      const std::size_t close = line.find(']');
      // A heading that comes again continues the same section, and its `end` moves to the later
      // place. The pointer stays good because a std::map doesn't move its elements.
      section = close == kNone ? nullptr : &sections_[std::string(Trim(line.substr(1, close - 1)))];
      if (section) section->end = end;
    } else if (section && equals != kNone && !line.starts_with(';') && !line.starts_with('#')) {
      const std::string_view literal = LiteralIn(line.substr(equals + 1));
      const auto literal_start = static_cast<std::size_t>(literal.data() - text.data());
      // emplace leaves an existing entry alone, which is how the first of two equal names wins.
      section->entries.emplace(Trim(line.substr(0, equals)),
                               Entry{literal_start, literal.size(), ValueOf(literal)});
      section->end = end;
    }
  }
}

const IniDocument::Entry* IniDocument::Find(std::string_view section, std::string_view key) const {
  const auto known = sections_.find(section);
  if (known == sections_.end()) return nullptr;
  const auto entry = known->second.entries.find(key);
  return entry == known->second.entries.end() ? nullptr : &entry->second;
}

void IniDocument::InsertLine(std::size_t at, std::string line) {
  // One CRLF anywhere in the text is enough for new lines to end in CRLF.
  const std::string_view line_end = text_.find("\r\n") == kNone ? "\n" : "\r\n";
  const std::string_view before = std::string_view(text_).substr(0, at);
  // Text that stops without a line feed gets one first, or the new line would be glued to its last
  // line. Behind a bare BOM none is added.
  if (!before.empty() && before != kBom && !before.ends_with('\n')) line.insert(0, line_end);
  text_.insert(at, line.append(line_end));
}

}  // namespace posiciones
