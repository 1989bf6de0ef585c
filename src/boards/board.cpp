/*
 * Makes one control per key of the instrument's table. A key's position in the table is also its
 * index in the stored states, and a tap reads the state, moves it on, changes the image and stores
 * it.
 */
#include "boards/board.h"

#include "boards/key_tables.h"

namespace posiciones {
namespace {

constexpr PerInstrument<Image> kRuleBetweenHands{{Image::spr_manos_fagot, Image::spr_manos_clarinet,
                                                  Image::spr_manos_flauta, Image::spr_manos_oboe,
                                                  Image::spr_manos_saxo}};

// A state of 2 on a key without a half-hole image is drawn as pressed.
Image ImageFor(const Key& key, double state) {
  if (state == 0) return key.open;
  return state == 1 ? key.pressed : key.half_hole.value_or(key.pressed);
}

// With a half hole the states run 0, 1, 2, 0; without one they run 0, 1, 0. Any other stored value
// goes back to 0.
double NextState(const Key& key, double state) {
  if (state == 0) return 1;
  return state == 1 && key.half_hole ? 2 : 0;
}

class KeyControl : public Control {
 public:
  KeyControl(Context& app, const Key& key, std::size_t index, KeyStates& states)
      : Control(key.point, key.open), app_(app), key_(key), index_(index), states_(states) {
    if (const auto page = app.globals.CurrentPage())
      SetImage(ImageFor(key, states.Get(*page, index)));
  }

 private:
  void OnTap() override {
    // Keeps a tap meant for the open note list from also switching a key.
    if (key_.guard == Guard::kWhileNoteListOpen && app_.globals.desplegable_notas) return;
    const auto page = app_.globals.CurrentPage();
    if (!page) return;
    const double state = NextState(key_, states_.Get(*page, index_));
    SetImage(ImageFor(key_, state));
    states_.Store(app_.files, *page, index_, state);
  }

  Context& app_;
  // Refers into the static key tables, which last as long as the program.
  const Key& key_;
  std::size_t index_;
  KeyStates& states_;
};

}  // namespace

void AddBoard(Context& app, Instrument instrument) {
  app.runtime.Create<Control>(Point{}, kRuleBetweenHands[instrument]);
  const std::span<const Key> keys = KeysOf(instrument);
  for (std::size_t index = 0; index < keys.size(); ++index) {
    app.runtime.Create<KeyControl>(app, keys[index], index, app.globals.key_states[instrument]);
  }
}

}  // namespace posiciones
