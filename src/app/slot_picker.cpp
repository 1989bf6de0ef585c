/*
 * Shows five pages of one instrument as slots and opens the one tapped. Each slot is a touch zone
 * whose code is worked out from its page, and the same sum leads from a released code back to the
 * page. The chosen page goes into the globals, where the board's controls look it up.
 */
#include "app/slot_picker.h"

#include <string>

#include "app/settings.h"
#include "art/images.h"
#include "header/labels.h"

namespace posiciones {
namespace {

// Only these first pages open. The slots of all others lead to the app's store listing.
constexpr int kOpenPages = 2;

struct Art {
  Image drawing;
  Image slot;
};

constexpr PerInstrument<Art> kArt{{
    {Image::spr_dibujo_fagot, Image::spr_boton_fagot},
    {Image::spr_dibujo_clarinet, Image::spr_boton_clarinet},
    {Image::spr_dibujo_flauta, Image::spr_boton_flauta},
    {Image::spr_dibujo_oboe, Image::spr_boton_oboe},
    {Image::spr_dibujo_saxo, Image::spr_boton_saxo},
}};

// Both labels of a slot are drawn at summary_y, the name at x 255 and the number at x 522.
struct Slot {
  Rect area;
  double summary_y;
};

constexpr Slot kSlots[Picker::kSlots] = {
    {{53, 170, 542, 108}, 225}, {{53, 300, 542, 108}, 355}, {{53, 430, 542, 108}, 485},
    {{53, 560, 542, 108}, 615}, {{53, 690, 542, 108}, 744},
};

// Pages 0 to 11 give 112 to 123, page 12 gives 96 and page 13 gives 97. The two ranges stay apart
// up to page 27, which gives 111.
constexpr KeyCode CodeOf(int page) { return page < 12 ? 112 + page : 96 + (page - 12); }

class SlotPicker : public Control {
 public:
  SlotPicker(Context& app, Picker picker, const Browser& browser)
      : app_(app), picker_(picker), browser_(browser) {
    int page = picker.FirstPage();
    // Picker 1 starts at page 5, so its slots get the codes 117 to 121.
    for (const Slot& slot : kSlots) app.runtime.zones().Add({CodeOf(page++), slot.area});
  }

 private:
  void OnEndOfFrame() override {
    for (int page = 0; page < Page::kCount; ++page) {
      if (!app_.runtime.zones().Released(CodeOf(page))) continue;
      if (page < kOpenPages) {
        // Set before the change of screen, because the keys of the board ask for the current page
        // as they are created.
        app_.globals.pantalla = page;
        app_.runtime.GoTo(BoardScreen(picker_.instrument));
      } else {
        browser_(kStoreUrl);
      }
      return;
    }
  }

  void OnDrawGui(Picture& picture) const override {
    const PageFile file(app_.files, picker_.instrument);
    int index = picker_.FirstPage();
    for (const Slot& slot : kSlots) {
      // An index outside the pages would throw here, so a picker must lie within its instrument's
      // range.
      const Page page = Page::At(index++).value();
      picture.DrawImage(kArt[picker_.instrument].slot, slot.area.TopLeft());
      kNoteNameLabel.Draw(picture, {255, slot.summary_y}, file, page);
      kNumberLabel.Draw(picture, {522, slot.summary_y}, file, page);
    }
  }

  Context& app_;
  Picker picker_;
  const Browser& browser_;
};

class PageIndicator : public Control {
 public:
  // The index counts from zero and the digit from one.
  explicit PageIndicator(Picker picker) : digit_(std::to_string(picker.index + 1)) {}

 private:
  void OnDrawGui(Picture& picture) const override {
    picture.DrawText(digit_, {437, 890}, Font::font0, {64, 64, 64});
  }

  std::string digit_;
};

// An arrow stands only where it leads somewhere.
void AddArrow(Runtime& runtime, Point point, Image image, Picker target) {
  // The first picker asks for index -1 and gets no back arrow; the last gets no forward arrow in
  // the same way.
  if (target.index < 0 || target.index >= Picker::kPerInstrument) return;
  runtime.Create<Button>(point, image, [&runtime, target] { runtime.GoTo(PickerScreen(target)); });
}

}  // namespace

void AddSlotPicker(Context& app, Picker picker, const Browser& browser) {
  const auto [instrument, index] = picker;
  app.runtime.Create<Control>(Point{360, 94}, kArt[instrument].drawing);
  app.runtime.Create<SlotPicker>(app, picker, browser);
  app.runtime.Create<PageIndicator>(picker);
  AddArrow(app.runtime, {365, 888}, Image::spr_atras, {instrument, index - 1});
  AddArrow(app.runtime, {552, 888}, Image::spr_adelante, {instrument, index + 1});
}

}  // namespace posiciones
