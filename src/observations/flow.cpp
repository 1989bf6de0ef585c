/*
 * Moves between a board, the observations and the note screen, and finds the page they concern.
 * Each opening button records the screen it is pressed on before GoTo, and Return reads that
 * record back. The two records are separate: opening the note screen leaves habitacion_previa at
 * the board, so Observed finds the same page there and a second Return still leads back to the
 * board.
 */
#include "observations/flow.h"

#include "art/images.h"

namespace posiciones {
namespace {

constexpr PerInstrument<Image> kObservationsButtons{
    {Image::spr_observa_fagot, Image::spr_observa_clarinet, Image::spr_observa_flauta,
     Image::spr_observa_oboe, Image::spr_observa_saxo}};

}  // namespace

std::optional<ObservedPage> Observed(const Globals& globals) {
  if (!globals.habitacion_previa) return std::nullopt;
  // Empty unless the record names a fingering screen, so a picker or the menu gives no page.
  const std::optional<Instrument> instrument = BoardOn(*globals.habitacion_previa);
  const std::optional<Page> page = globals.CurrentPage();
  if (!instrument || !page) return std::nullopt;
  return ObservedPage{*instrument, *page};
}

void AddObservationsButton(Context& app, Instrument instrument) {
  app.runtime.Create<Button>(Point{550, 850}, kObservationsButtons[instrument], [&app] {
    app.globals.habitacion_previa = app.runtime.screen();
    app.runtime.GoTo(Screen::room_observa);
  });
}

void AddNoteButton(Context& app) {
  app.runtime.Create<Button>(Point{550, 440}, Image::spr_escribe, [&app] {
    app.globals.habitacion_previa_escribe = app.runtime.screen();
    app.runtime.GoTo(Screen::room_wright);
  });
}

void AddReturnButton(Context& app) {
  app.runtime.Create<Button>(kTopLeft, Image::spr_atras, [&app] { Return(app); });
}

void Return(Context& app) {
  const std::optional<Screen> previous = app.runtime.screen() == Screen::room_wright
                                             ? app.globals.habitacion_previa_escribe
                                             : app.globals.habitacion_previa;
  // Without a record the screen stays as it is.
  if (previous) app.runtime.GoTo(*previous);
}

}  // namespace posiciones
