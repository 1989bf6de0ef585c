/*
 * Pins down how the INI text is read and changed, working on strings without any file. Reading is
 * tested with odd but valid entries next to broken ones, and writing by parsing the changed text
 * again or by comparing it byte for byte.
 */
#include "platform/ini_document.h"

#include <gtest/gtest.h>

namespace posiciones {
namespace {

using namespace std::string_view_literals;

TEST(IniDocument, ReadsOnlyFiniteNumbers) {
  const std::pair<std::string, std::optional<double>> cases[] = {
      {"1", 1},
      {"1 ; mine", 1},
      {"\"1\"\t; \"mine\"", 1},
      {"\"1.000000\"", 1},
      {" -0.5 \r", -0.5},
      {"+2", 2},
      {"1e1", 10},
      {"", {}},
      {"\"\"", {}},
      {"1,5", {}},
      {"1x", {}},
      {"+-1", {}},
      {"nan", {}},
      {"inf", {}},
      {"1e999", {}},
      {"\"1", {}},
  };
  for (const auto& [text, number] : cases) {
    // An empty optional means that the text is not a number as a whole, or that it overflows, as
    // 1e999 does.
    EXPECT_EQ(IniDocument("[s]\nk=" + text).Number("s", "k"), number) << text;
  }
}

TEST(IniDocument, FindsAnEntryByItsExactNames) {
  // The byte order mark must not hide the first heading, and the broken heading must end section
  // "0a" rather than let its entry slip in.
  const IniDocument document(
      "\xEF\xBB\xBF[0a]\r\n herradura up = bare \r\n;pp=1\r\nff=\"first\"\r\nff=\"second\"\r\n"
      "[1a\r\nescribe=\"under a broken heading\"\r\n");
  EXPECT_EQ(document.String("0a", "herradura up"), "bare");
  EXPECT_EQ(document.String("0a", "ff"), "first");
  EXPECT_FALSE(document.String("0A", "ff"));
  EXPECT_FALSE(document.String("0a", "FF"));
  EXPECT_FALSE(document.String("0a", "pp"));
  EXPECT_FALSE(document.String("0a", "escribe"));
}

TEST(IniDocument, ValuesReadBackExactly) {
  IniDocument document;
  // The suffix keeps the zero byte inside the last value, where a plain literal would be cut
  // short. The value with line breaks would read as a heading and an entry if it were stored raw.
  for (const std::string_view value : {""sv, "  A, B  "sv, R"(" ; "quoted")"sv, "a=b ; #c"sv,
                                       "\n[s]\r\nk=1"sv, R"(\n\)"sv, "\xff\0\xfe"sv}) {
    document.Set("s", "k", IniDocument::Literal(value));
    EXPECT_EQ(IniDocument(document.text()).String("s", "k"), value);
  }
  for (const double value : {0.0, 2.0, 0.1, -1e-300}) {
    document.Set("s", "k", IniDocument::Literal(value));
    EXPECT_EQ(IniDocument(document.text()).Number("s", "k"), value);
  }
}

TEST(IniDocument, AChangeLeavesEveryOtherByteAlone) {
  const std::pair<std::string, std::string> before_and_after[] = {
      {"", "[5b]\nposiciones=1\n"},
      {"; mine\n[5b]\n posiciones = 7 \n?!\nx=y", "; mine\n[5b]\n posiciones = 1 \n?!\nx=y"},
      {"[5b]\nx=y\n\n; next\n[6b]\n", "[5b]\nx=y\nposiciones=1\n\n; next\n[6b]\n"},
      {"[5b]\nposiciones=\n", "[5b]\nposiciones=1\n"},
      {"[5b]\nposiciones=0 ; mine\n", "[5b]\nposiciones=1 ; mine\n"},
      {"[5b]", "[5b]\nposiciones=1\n"},
      {"\xEF\xBB\xBF[0]\r\nx=y", "\xEF\xBB\xBF[0]\r\nx=y\r\n[5b]\r\nposiciones=1\r\n"},
  };
  for (const auto& [before, after] : before_and_after) {
    IniDocument document(before);
    // A new key goes after the section's last entry, before the blank line, and new lines end as
    // the file's own do.
    document.Set("5b", "posiciones", IniDocument::Literal(1));
    EXPECT_EQ(document.text(), after);
  }
}

}  // namespace
}  // namespace posiciones
