/*
 * Shows and stores the written note of the observed page. The note on display is read from the
 * file at each draw, so a newly stored one appears by itself; saving passes the typed line from
 * Globals to that file.
 */
#include "observations/written_note.h"

#include "art/images.h"
#include "observations/flow.h"
#include "storage/page_file.h"

namespace posiciones {
namespace {

class WrittenNote : public Control {
 public:
  explicit WrittenNote(Context& app) : Control({320, 320}, Image::spr_renglon), app_(app) {}

 private:
  void OnDrawGui(Picture& picture) const override {
    if (const auto observed = Observed(app_.globals)) {
      const PageFile file(app_.files, observed->instrument);
      picture.DrawText(file.WrittenNote(observed->page), {48, 320}, Font::font1, kBlack);
    }
  }

  Context& app_;
};

}  // namespace

void AddWrittenNote(Context& app) { app.runtime.Create<WrittenNote>(app); }

void sistemaDeGuardado(Context& app) {
  if (const auto observed = Observed(app.globals)) {
    PageFile(app.files, observed->instrument).SetWrittenNote(observed->page, app.globals.cadena);
  }
}

void AddSaveButton(Context& app) {
  app.runtime.Create<Button>(kTopRight, Image::spr_guardar, [&app] {
    // Saving comes first and stores nothing when no page is observed; Return is called either way.
    sistemaDeGuardado(app);
    Return(app);
  });
}

}  // namespace posiciones
