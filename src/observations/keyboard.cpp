/*
 * Draws an on-screen keyboard and appends what is tapped to the typed line in Globals. Keyboard
 * registers a touch zone for each key and looks for released codes once a frame; it types on
 * release and uses the held state only to pick the picture. TypedLine empties the line when it is
 * created and then shows it, while two of the buttons change the same string directly. A separate
 * number, cuenta, limits how much the keys type, whatever the line's length.
 */
#include "observations/keyboard.h"

#include "art/images.h"

namespace posiciones {
namespace {

// The keyboard types while `cuenta` is no more than this, so 21 characters to a count.
constexpr int kLastCount = 20;

// A key of the bottom row. Frame 0 of its image shows it up, frame 1 held.
struct WideKey {
  Zone zone;
  Image image;
};

constexpr WideKey enviar{{97, {10, 864, 124, 61}}, Image::tecla_intro};
constexpr WideKey delete_{{46, {512, 864, 124, 60}}, Image::tecla_borrar};
constexpr WideKey espacio{{32, {140, 864, 349, 60}}, Image::tecla_spai};
constexpr WideKey kWideKeys[] = {enviar, delete_, espacio};

// The frames of tecla_mayus and tecla_mayus_press.
// clang-format off
enum Cap {
  // The values are frame numbers, counted from 0: letra_q is 16 and letra_coma 26, so a new name
  // must go where its frame is.
  letra_a, letra_b, letra_c, letra_d, letra_e, letra_f, letra_g, letra_h, letra_i, letra_j,
  letra_k, letra_l, letra_m, letra_n, letra_o, letra_p, letra_q, letra_r, letra_s, letra_t,
  letra_u, letra_v, letra_w, letra_x, letra_y, letra_z, letra_coma, letra_punto, letra_raya,
};
// clang-format on

struct CharacterKey {
  char character;
  Cap cap;
  // Names the touch zone and need not resemble the character: 112 types Q.
  KeyCode code;
  Point top_left;
};

// Keys released in one frame type in this order.
constexpr CharacterKey kCharacterKeys[] = {
    {'Q', letra_q, 112, {10, 666}},     {'W', letra_w, 113, {72, 666}},
    {'E', letra_e, 114, {134, 666}},    {'R', letra_r, 115, {196, 666}},
    {'T', letra_t, 116, {258, 666}},    {'Y', letra_y, 117, {320, 666}},
    {'U', letra_u, 118, {382, 666}},    {'I', letra_i, 119, {444, 666}},
    {'O', letra_o, 120, {506, 666}},    {'P', letra_p, 121, {568, 666}},
    {'A', letra_a, 122, {40, 730}},     {'S', letra_s, 123, {102, 730}},
    {'D', letra_d, 18, {164, 730}},     {'F', letra_f, 17, {226, 730}},
    {'G', letra_g, 106, {288, 730}},    {'H', letra_h, 110, {350, 730}},
    {'J', letra_j, 45, {412, 730}},     {'K', letra_k, 160, {474, 730}},
    {'L', letra_l, 111, {536, 730}},    {'Z', letra_z, 38, {10, 794}},
    {'X', letra_x, 37, {72, 794}},      {'C', letra_c, 40, {134, 794}},
    {'V', letra_v, 39, {196, 794}},     {'B', letra_b, 13, {258, 794}},
    {'N', letra_n, 27, {320, 794}},     {'M', letra_m, 35, {382, 794}},
    {',', letra_coma, 36, {444, 794}},  {'.', letra_punto, 105, {506, 794}},
    {'-', letra_raya, 103, {568, 794}},
};

// The two go together: clearing only the text would leave a full count, and the keys would type
// nothing on an empty line.
void ClearLine(Globals& globals) {
  globals.cadena.clear();
  globals.cuenta = 0;
}

class TypedLine : public Control {
 public:
  explicit TypedLine(Globals& globals) : globals_(globals) { ClearLine(globals); }

 private:
  void OnDraw(Picture& picture) const override {
    picture.DrawImage(Image::spr_renglon, {320, 352});
    picture.DrawText(globals_.cadena, {40, 352}, Font::font1, kBlack);
  }

  Globals& globals_;
};

class Keyboard : public Control {
 public:
  Keyboard(Globals& globals, Zones& zones) : globals_(globals), zones_(zones) {
    for (const WideKey& key : kWideKeys) zones.Add(key.zone);
    for (const CharacterKey& key : kCharacterKeys) {
      // The caps stand 62 units apart across and 64 down, so zones 60 on a side leave gaps and
      // don't overlap.
      zones.Add({key.code, {key.top_left.x, key.top_left.y, 60, 60}});
    }
  }

 private:
  void OnFrame() override {
    // Both resets come before the limit is checked, since a full count would otherwise block the
    // very keys that lift it. This one keeps the text, so 21 more characters can follow it.
    if (zones_.Released(enviar.zone.code)) globals_.cuenta = 0;
    if (zones_.Released(delete_.zone.code)) ClearLine(globals_);
    // A count of 20 still types and becomes 21; from the next frame on the character keys are dead
    // until a reset.
    if (globals_.cuenta > kLastCount) return;
    TypeIfReleased(espacio.zone.code, ' ');
    for (const CharacterKey& key : kCharacterKeys) TypeIfReleased(key.code, key.character);
  }

  void TypeIfReleased(KeyCode code, char character) {
    if (!zones_.Released(code)) return;
    globals_.cadena += character;
    ++globals_.cuenta;
  }

  void OnDraw(Picture& picture) const override {
    picture.DrawImage(Image::spr_teclado, {});
    for (const auto& [zone, image] : kWideKeys) {
      picture.DrawImage(image, zone.area.TopLeft(), zones_.Held(zone.code) ? 1 : 0);
    }
    for (const CharacterKey& key : kCharacterKeys) {
      const Image image = zones_.Held(key.code) ? Image::tecla_mayus_press : Image::tecla_mayus;
      // The cap picks the frame and the held state the image, unlike the wide keys, whose frame is
      // the held state.
      picture.DrawImage(image, key.top_left, key.cap);
    }
  }

  Globals& globals_;
  Zones& zones_;
};

// The upper-case and the lower-case button. A tap turns one into the other and does no more: the
// keyboard has only capitals.
class CaseButton : public Control {
 public:
  explicit CaseButton(Point point) : Control(point, Image::spr_mayusculas) {}

 private:
  void OnTap() override {
    upper_ = !upper_;
    SetImage(upper_ ? Image::spr_mayusculas : Image::spr_minusculas);
  }

  bool upper_ = true;
};

}  // namespace

void AddKeyboard(Context& app) {
  Globals& globals = app.globals;
  app.runtime.Create<TypedLine>(globals);
  app.runtime.Create<Keyboard>(globals, app.runtime.zones());
  app.runtime.Create<CaseButton>(Point{70, 590});
  // Unlike the space bar's blank, this one is not counted and has no limit.
  app.runtime.Create<Button>(Point{320, 590}, Image::spr_espacio,
                             [&globals] { globals.cadena += ' '; });
  // Resets the count along with the text, as delete_ does.
  app.runtime.Create<Button>(Point{570, 590}, Image::spr_borrar,
                             [&globals] { ClearLine(globals); });
}

}  // namespace posiciones
