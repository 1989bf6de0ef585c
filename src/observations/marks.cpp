/*
 * Shows four marks of the observed page as check boxes and lets a tap switch them. The file is the
 * record: a box reads it when created and again at each tap, writes the opposite and then shows
 * what it wrote. Without an observed page the boxes stay empty and taps do nothing.
 */
#include "observations/marks.h"

#include "art/images.h"
#include "observations/flow.h"
#include "storage/page_file.h"

namespace posiciones {
namespace {

struct Column {
  Mark mark;
  Image symbol;
  double x;
};

constexpr Column kColumns[] = {
    {kPianissimo, Image::spr_pp, 110},
    {kFortissimo, Image::spr_ff, 250},
    {kHorseshoeUp, Image::spr_herradura_up, 390},
    {kHorseshoeDown, Image::spr_herradura_down, 530},
};

// A tap flips what the file holds, whatever the box shows. A stored number that is no mark is left
// alone.
class MarkBox : public Control {
 public:
  MarkBox(Context& app, Mark mark, Point point)
      : Control(point, Image::spr_click_vacio), app_(app), mark_(mark) {
    if (const auto observed = Observed(app.globals)) {
      // IsMarked may give no answer, and comparing with true draws that as an empty box, like an
      // unmarked one.
      Show(PageFile(app.files, observed->instrument).IsMarked(observed->page, mark) == true);
    }
  }

 private:
  void OnTap() override {
    const auto observed = Observed(app_.globals);
    if (!observed) return;
    PageFile file(app_.files, observed->instrument);
    if (const std::optional<bool> marked = file.IsMarked(observed->page, mark_)) {
      // The local marked keeps the old value after the write, so both calls negate it.
      file.SetMarked(observed->page, mark_, !*marked);
      Show(!*marked);
    }
  }

  void Show(bool marked) { SetImage(marked ? Image::spr_click : Image::spr_click_vacio); }

  Context& app_;
  Mark mark_;
};

}  // namespace

void AddMarkBoxes(Context& app) {
  for (const Column& column : kColumns) {
    app.runtime.Create<Control>(Point{column.x, 610}, column.symbol);
    app.runtime.Create<MarkBox>(app, column.mark, Point{column.x, 710});
  }
}

}  // namespace posiciones
