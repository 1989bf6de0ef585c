/*
 * Decides which controls make up each screen. The runtime calls Populate with the screen, and the
 * branch that matches creates the controls through the Add functions or directly. The order of
 * creation is the order from back to front, so moving a line can change what covers what. A screen
 * that matches no branch stays empty.
 */
#include "app/ad_controls.h"
#include "app/app.h"
#include "app/instrument_list.h"
#include "app/language.h"
#include "app/links.h"
#include "app/navigation.h"
#include "app/slot_picker.h"
#include "app/splash.h"
#include "art/images.h"
#include "boards/board.h"
#include "header/lists.h"
#include "observations/flow.h"
#include "observations/keyboard.h"
#include "observations/marks.h"
#include "observations/written_note.h"

namespace posiciones {

void App::Populate(Screen screen) {
  constexpr Point kTitle{52, 124};

  if (screen == Screen::splash) {
    AddSplash(context_);
  } else if (screen == Screen::menu) {
    runtime_.Create<Control>(kTitle, Image::spr_titulo);
    AddInstrumentList(context_);
    AddExitButton(runtime_);
    AddLanguageFlag(context_);
    AddInfoButton(runtime_);
    // The display size is read when the menu is built, so a banner is placed for the size of that
    // moment.
    runtime_.Create<BannerControl>(ads_, viewport_.pixels());
  } else if (screen == Screen::room_info) {
    runtime_.Create<Control>(kTitle, Image::spr_titulo);
    runtime_.Create<Control>(Point{54, 202}, Image::spr_acerca);
    AddLinks(runtime_, browser_);
    AddBackButton(context_);
    // Here alone, so that an ad never lands on a fingering being edited.
    runtime_.Create<InterstitialControl>(ads_);
  } else if (const std::optional<Picker> picker = PickerOn(screen)) {
    AddSlotPicker(context_, *picker, browser_);
    AddBackButton(context_);
  } else if (const std::optional<Instrument> instrument = BoardOn(screen)) {
    AddBoard(context_, *instrument);
    AddBackButton(context_);
    AddObservationsButton(context_, *instrument);
    // Comes after the keys, so the lists stand in front of them.
    AddHeaderLists(context_, *instrument);
  } else if (screen == Screen::room_observa) {
    AddWrittenNote(context_);
    AddNoteButton(context_);
    AddMarkBoxes(context_);
    AddReturnButton(context_);
  } else if (screen == Screen::room_wright) {
    AddKeyboard(context_);
    AddSaveButton(context_);
    AddReturnButton(context_);
  }
}

}  // namespace posiciones
