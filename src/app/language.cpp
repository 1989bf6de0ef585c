/*
 * Shows the flag of the current language and lets the user change it. The flag creates the table,
 * the table writes the choice to the globals and the file, and the flag picks it up from the
 * globals on its next frame.
 */
#include "app/language.h"

#include "art/images.h"
#include "storage/language_setting.h"

namespace posiciones {
namespace {

class LanguageTable : public Control {
 public:
  explicit LanguageTable(Context& app) : Control({440, 44}, Image::spr_taula_idiomas), app_(app) {
    // The slide overshoots its target a little, and ends with the flags on their zones.
    MoveTowards({460, 880}, 25);
    // The way is about 836 pixels long. At 25 a frame the table has gone 850 when this timer stops
    // it after 34 frames.
    SetTimer(kStopTimer, 34);
    app.runtime.zones().Add(spanish);
    app.runtime.zones().Add(english);
  }

 private:
  static constexpr std::size_t kCloseTimer = 0;
  static constexpr std::size_t kStopTimer = 1;
  static constexpr Zone spanish{111, {340, 845, 115, 103}};
  static constexpr Zone english{32, {465, 845, 115, 103}};

  void OnTimer(std::size_t timer) override {
    if (timer == kStopTimer) Stop();
    if (timer == kCloseTimer) Destroy();
  }

  void OnFrame() override {
    if (app_.runtime.zones().Released(spanish.code)) {
      Choose(kSpanish);
    } else if (app_.runtime.zones().Released(english.code)) {
      Choose(kEnglish);
    }
  }

  void Choose(std::string_view language) {
    app_.globals.idioma = language;
    WriteLanguage(app_.files, language);
    // The zones go first, so no second choice can be made in the frame before the table is
    // destroyed.
    app_.runtime.zones().Remove(spanish.code);
    app_.runtime.zones().Remove(english.code);
    SetTimer(kCloseTimer, 1);
  }

  Context& app_;
};

class LanguageFlag : public Control {
 public:
  explicit LanguageFlag(Context& app) : Control({384, 44}, Image::spr_mini_spanish), app_(app) {}

 private:
  void OnFrame() override {
    if (app_.globals.idioma == kSpanish) SetImage(Image::spr_mini_spanish);
    if (app_.globals.idioma == kEnglish) SetImage(Image::spr_mini_english);
  }

  void OnTap() override {
    // A second tap while the table stands must not add its zones again.
    if (!app_.runtime.Exists<LanguageTable>()) app_.runtime.Create<LanguageTable>(app_);
  }

  Context& app_;
};

}  // namespace

void AddLanguageFlag(Context& app) { app.runtime.Create<LanguageFlag>(app); }

}  // namespace posiciones
