/*
 * Creates the corner buttons, whose taps change the screen or end the app.
 */
#include "app/navigation.h"

#include "art/images.h"

namespace posiciones {

void AddBackButton(Context& app) {
  app.runtime.Create<Button>(kTopLeft, Image::spr_atras, [&app] {
    const std::optional<Instrument> board = BoardOn(app.runtime.screen());
    const std::optional<Page> page = app.globals.CurrentPage();
    // Page index 7 divided by five slots gives picker 1, the second. Without both a board and a
    // page the way leads to the menu.
    app.runtime.GoTo(board && page ? PickerScreen({*board, page->index() / Picker::kSlots})
                                   : Screen::menu);
  });
}

void AddExitButton(Runtime& runtime) {
  runtime.Create<Button>(kTopLeft, Image::spr_salir, [&runtime] { runtime.End(); });
}

void AddInfoButton(Runtime& runtime) {
  runtime.Create<Button>(kTopRight, Image::spr_info,
                         [&runtime] { runtime.GoTo(Screen::room_info); });
}

}  // namespace posiciones
