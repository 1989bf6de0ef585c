/*
 * Shows the instruments as five rows, each a touch zone with a picture on it. One table drives
 * both the zones and the drawing, so a row's picture and its touch area share the same corner.
 */
#include "app/instrument_list.h"

#include "art/images.h"
#include "storage/language_setting.h"

namespace posiciones {
namespace {

struct Row {
  Instrument instrument;
  Zone zone;
  // Goes into pantalla when the row is chosen, where a slot picker later puts a page index.
  int no_page_code;
  Image spanish;
  Image english;
};

// clang-format off
constexpr Row kRows[] = {
    {Instrument::clarinet, {112, {52, 170, 542, 108}}, 1000, Image::spr_clarinet, Image::spr_clarinet_en},
    {Instrument::basson,   {113, {52, 300, 542, 108}}, 2000, Image::spr_fagot,    Image::spr_fagot_en},
    {Instrument::flauta,   {114, {52, 430, 542, 108}}, 3000, Image::spr_flauta,   Image::spr_flauta_en},
    {Instrument::oboe,     {115, {52, 560, 542, 108}}, 4000, Image::spr_oboe,     Image::spr_oboe},
    {Instrument::saxo,     {116, {52, 690, 542, 108}}, 5000, Image::spr_saxo,     Image::spr_saxo_en},
};
// clang-format on

class InstrumentList : public Control {
 public:
  explicit InstrumentList(Context& app) : app_(app) {
    for (const Row& row : kRows) app.runtime.zones().Add(row.zone);
  }

 private:
  void OnFrame() override {
    for (const Row& row : kRows) {
      if (!app_.runtime.zones().Released(row.zone.code)) continue;
      // Replaces the page index left from an earlier board before the picker opens.
      app_.globals.pantalla = row.no_page_code;
      app_.runtime.GoTo(PickerScreen({row.instrument, 0}));
      return;
    }
  }

  void OnDrawGui(Picture& picture) const override {
    for (const Row& row : kRows) {
      // Any language other than these two would leave the rows undrawn, though their zones would
      // still react.
      if (app_.globals.idioma == kSpanish) picture.DrawImage(row.spanish, row.zone.area.TopLeft());
      if (app_.globals.idioma == kEnglish) picture.DrawImage(row.english, row.zone.area.TopLeft());
    }
  }

  Context& app_;
};

}  // namespace

void AddInstrumentList(Context& app) { app.runtime.Create<InstrumentList>(app); }

}  // namespace posiciones
