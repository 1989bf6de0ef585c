/*
 * Runs the two drop-down lists at the top of a board, each a ListControl driven by a constant
 * List. A tap flips the open flag in Globals and adds or removes the touch zones of the rows; a
 * timer then changes the picture. A press on a row's zone puts the row number in Globals and calls
 * the instrument's writer, which takes the number from there and stores it. The label drawn on top
 * is read from the file, so it follows the stored row.
 */
#include "header/lists.h"

#include <span>

#include "header/labels.h"
#include "header/writers.h"

namespace posiciones {
namespace {

struct Pose {
  Point point;
  Image image;
};

struct List {
  // Pointers to members of Globals let one class serve both lists without knowing which it is.
  bool Globals::*is_open;
  int Globals::*pressed_row;
  Pose closed;
  Pose open;
  std::span<const Zone> rows;
  PerInstrument<void (*)(Context&)> writers;
  const Label& label;
  Point label_point;
};

// A row's place here, counted from 1, is the number stored, so the order must match the images of
// the label. The codes differ from those of kNumberRows, as both lists can be open at once and a
// press is told by its code alone.
constexpr Zone kNoteNameRows[] = {
    {112, {315, 74, 164, 64}},  {113, {315, 138, 164, 64}}, {114, {315, 202, 164, 64}},
    {115, {315, 266, 164, 64}}, {116, {315, 330, 164, 64}}, {117, {315, 394, 164, 64}},
    {118, {315, 458, 164, 64}}, {119, {315, 522, 164, 64}}, {120, {315, 586, 164, 64}},
    {121, {315, 650, 164, 64}}, {122, {315, 714, 164, 64}}, {123, {315, 778, 164, 64}},
    {18, {315, 842, 164, 64}},
};

constexpr Zone kNumberRows[] = {
    {38, {510, 74, 110, 77}},  {40, {510, 151, 110, 81}}, {39, {510, 232, 110, 81}},
    {37, {510, 313, 110, 81}}, {13, {510, 394, 110, 81}}, {19, {510, 478, 110, 81}},
    {17, {510, 559, 110, 81}},
};

constexpr List kNoteNameList{
    .is_open = &Globals::desplegable_notas,
    .pressed_row = &Globals::n,
    .closed = {{315, 14}, Image::spr_vacio_notas},
    .open = {{315, 76}, Image::spr_desplegable_notas},
    .rows = kNoteNameRows,
    .writers = {{carga_nombre_desplegable, carga_nombre_desplegable_clarinet,
                 carga_nombre_desplegable_flauta, carga_nombre_desplegable_oboe,
                 carga_nombre_desplegable_saxo}},
    .label = kNoteNameLabel,
    .label_point = {400, 42},
};

constexpr List kNumberList{
    .is_open = &Globals::desplegable_numeros,
    .pressed_row = &Globals::num,
    .closed = {{510, 14}, Image::spr_vacio_numeros},
    .open = {{510, 76}, Image::spr_desplegable_numeros},
    .rows = kNumberRows,
    .writers = {{carga_numero_desplegable, carga_numero_desplegable_clarinet,
                 carga_numero_desplegable_flauta, carga_numero_desplegable_oboe,
                 carga_numero_desplegable_saxo}},
    .label = kNumberLabel,
    .label_point = {560, 42},
};

// A row is stored when it is pressed. The release of that touch is a tap on the open list, and so
// closes it.
class ListControl : public Control {
 public:
  ListControl(Context& app, const List& list, Instrument instrument)
      : Control(list.closed.point, list.closed.image),
        app_(app),
        list_(list),
        instrument_(instrument),
        is_open_(app.globals.*list.is_open) {
    // The flag outlives the screen in Globals, while a new control starts with the closed picture
    // and adds no zones.
    is_open_ = false;
  }

 private:
  void OnTap() override {
    is_open_ = !is_open_;
    SetTimer(0, 1);
    for (const Zone& row : list_.rows) {
      if (is_open_) {
        app_.runtime.zones().Add(row);
      } else {
        // A row left in place would go on storing its number under a closed list.
        app_.runtime.zones().Remove(row.code);
      }
    }
  }

  // The picture follows the flag, so two taps in one frame can't set them apart.
  void OnTimer(std::size_t /*timer*/) override {
    const Pose& pose = is_open_ ? list_.open : list_.closed;
    JumpTo(pose.point);
    SetImage(pose.image);
  }

  void OnFrame() override {
    for (std::size_t row = 0; row < list_.rows.size(); ++row) {
      if (!app_.runtime.zones().Pressed(list_.rows[row].code)) continue;
      // Must come before the writer, which takes the row from Globals: a press on code 114 makes
      // it 3.
      app_.globals.*list_.pressed_row = static_cast<int>(row) + 1;
      list_.writers[instrument_](app_);
      return;
    }
  }

  void OnDrawGui(Picture& picture) const override {
    if (const auto page = app_.globals.CurrentPage()) {
      list_.label.Draw(picture, list_.label_point, PageFile(app_.files, instrument_), *page);
    }
  }

  // Picking a row must not switch a key that the list hides.
  bool Covers() const override { return true; }

  Context& app_;
  const List& list_;
  Instrument instrument_;
  bool& is_open_;
};

}  // namespace

void AddHeaderLists(Context& app, Instrument instrument) {
  app.runtime.Create<ListControl>(app, kNoteNameList, instrument);
  app.runtime.Create<ListControl>(app, kNumberList, instrument);
}

}  // namespace posiciones
