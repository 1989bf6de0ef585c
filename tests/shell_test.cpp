/*
 * Walks through the screens around the boards: splash, menu, pickers, language table and links.
 * Taps go in through the notebook fixture, and the results are read from the current screen, the
 * shared globals, the drawn sprites, the opened addresses and the stored files. Each test starts
 * on the menu, because the fixture has already waited out the splash.
 */
#include "app/settings.h"
#include "tests/notebook.h"

namespace posiciones {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST_F(Notebook, TheSplashLasts48Frames) {
  // Restart() would run past the splash that is to be measured.
  Launch();
  Frames(47);
  EXPECT_EQ(screen(), Screen::splash);
  Frames(1);
  EXPECT_EQ(screen(), Screen::menu);
}

TEST_F(Notebook, EachMenuRowLeadsToItsInstrumentAndLookingAroundCreatesNoFile) {
  const struct {
    int no_page_code;
    Screen picker;
    Image slot;
    Screen board;
  } rows[] = {
      {1000, Screen::clarinet_rooms, Image::spr_boton_clarinet, Screen::clarinet_positions},
      {2000, Screen::basson_rooms, Image::spr_boton_fagot, Screen::basson_positions},
      {3000, Screen::flauta_rooms, Image::spr_boton_flauta, Screen::flauta_positions},
      {4000, Screen::oboe_rooms, Image::spr_boton_oboe, Screen::oboe_positions},
      {5000, Screen::saxo_rooms, Image::spr_boton_saxo, Screen::saxo_positions},
  };
  for (int index = 0; const auto& row : rows) {
    // The menu's rows can be hit at the same points as a picker's slots.
    Tap(Slot(index++));
    EXPECT_EQ(screen(), row.picker);
    // Until a page is chosen, the global holds the instrument's code in thousands.
    EXPECT_EQ(globals().pantalla, row.no_page_code);
    EXPECT_TRUE(Shows(row.slot, {53, 690}));
    for (const int page : {0, 1}) {
      Tap(Slot(page));
      EXPECT_EQ(screen(), row.board);
      EXPECT_EQ(globals().pantalla, page);
      // Goes two screens deeper and then back three times: from note to observations, to board, to
      // picker.
      for (const Point point : {kObservations, kNoteButton, kBack, kBack, kBack}) Tap(point);
      EXPECT_EQ(screen(), row.picker);
    }
    Tap(kBack);
  }
  EXPECT_FALSE(app_->ended());
  Tap(kExit);
  EXPECT_TRUE(app_->ended());
  EXPECT_THAT(Files(), IsEmpty());
}

TEST_F(Notebook, OfTwoRowsReleasedTogetherTheUpperActs) {
  // The lower row's finger is listed first, so neither the order of the touches nor the last one
  // decides.
  TapTogether({Slot(3), Slot(1)});
  EXPECT_EQ(screen(), Screen::basson_rooms);
  TapTogether({Slot(3), Slot(0)});
  EXPECT_EQ(screen(), Screen::basson_positions);
  // Slot 3 would have opened the store.
  EXPECT_THAT(opened_addresses_, IsEmpty());
}

TEST_F(Notebook, TheArrowsLeafThroughFourPickersWhoseLaterSlotsOpenTheStore) {
  const Screen pickers[] = {Screen::oboe_rooms, Screen::oboe_rooms_2, Screen::oboe_rooms_3,
                            Screen::oboe_rooms_4};
  Tap(MenuRow(Instrument::oboe));
  // There is nothing before the first picker, so this leaves the screen as it is.
  Tap(kBackward);
  for (int index = 0; index < 4; ++index) {
    // The first picker begins with two open slots, which would lead away to a board.
    for (int slot = index == 0 ? 2 : 0; slot < 5; ++slot) Tap(Slot(slot));
    EXPECT_EQ(screen(), pickers[index]);
    EXPECT_EQ(Text(),
              (Picture::Text{std::to_string(index + 1), {437, 890}, Font::font0, {64, 64, 64}}));
    // On the fourth picker this does nothing, which is why one step back ends on the third.
    Tap(kForward);
  }
  Tap(kBackward);
  EXPECT_EQ(screen(), Screen::oboe_rooms_3);
  // Three slots on the first picker and five on each of the other three.
  EXPECT_EQ(opened_addresses_.size(), 18);
  EXPECT_THAT(opened_addresses_, Each(kStoreUrl));
  EXPECT_EQ(globals().pantalla, 4000);
}

TEST_F(Notebook, BackLeadsToThePickerThatHoldsThePage) {
  // Pages go five to a picker, so 4 is the last of the first and 5 begins the second. Numbers
  // outside 0 to 19 lead to the menu.
  const std::pair<int, Screen> cases[] = {
      {4, Screen::saxo_rooms},    {5, Screen::saxo_rooms_2}, {14, Screen::saxo_rooms_3},
      {19, Screen::saxo_rooms_4}, {20, Screen::menu},        {-1, Screen::menu},
  };
  for (const auto& [page, target] : cases) {
    OpenPage(Instrument::saxo, page);
    Tap(kBack);
    EXPECT_EQ(screen(), target) << page;
  }
}

TEST_F(Notebook, SlotsShowTheLabelsOfExactCodesOnly) {
  // Only page 19 has codes that match. Capitals, a leading zero and numbers past the end draw
  // nothing, and n7 is good as a name but not as a number.
  Store("posiciones n fl.ini",
        "[15a]\nnombre=N1\nnumero=n01\n[16a]\nnombre=n13\nnumero=n7\n[17a]\nnumero=n8\n"
        "[19a]\nnombre=n7\nnumero=n6\n");
  GoTo(Screen::oboe_rooms_4);
  // The oboe has no labels stored, so its last picker gives the count to compare with.
  const std::size_t without_labels = Sprites().size();
  GoTo(Screen::flauta_rooms_4);
  EXPECT_TRUE(Shows(Image::spr_letra_d, {255, 744}));
  EXPECT_TRUE(Shows(Image::spr_numero_6, {522, 744}));
  EXPECT_EQ(Sprites().size(), without_labels + 2);
}

TEST_F(Notebook, OneLanguageTableSlidesInAndComesToRestOnItsZones) {
  Tap(kFlag);
  // A second tap must not bring in a second table.
  Tap(kFlag);
  Frames(60);
  auto tables = Sprites();
  std::erase_if(tables,
                [](const auto& sprite) { return sprite.image != Image::spr_taula_idiomas; });
  ASSERT_EQ(tables.size(), 1);
  EXPECT_NEAR(tables[0].origin.x, 460.3, 0.1);
  EXPECT_NEAR(tables[0].origin.y, 893.8, 0.1);
  EXPECT_THAT(Files(), IsEmpty());
}

TEST_F(Notebook, ALanguageIsStoredAtOnceAndClosesTheTable) {
  EXPECT_TRUE(Shows(Image::spr_fagot, {52, 300}));
  Tap(kFlag);
  Tap(kEnglishFlag);
  EXPECT_FALSE(Shows(Image::spr_taula_idiomas));
  // The table has closed, so this point no longer chooses a language.
  Tap(kSpanishFlag);
  EXPECT_EQ(Stored("posiciones f.ini"), "[0]\nidioma=\"en\"\n");

  Restart();
  EXPECT_TRUE(Shows(Image::spr_fagot_en, {52, 300}));
  EXPECT_TRUE(Shows(Image::spr_mini_english, kFlag));
  Tap(kFlag);
  // Both flags act when released together, and the Spanish one has the last word.
  TapTogether({kEnglishFlag, kSpanishFlag});
  EXPECT_EQ(Stored("posiciones f.ini", "0", "idioma"), "es");
  EXPECT_TRUE(Shows(Image::spr_mini_spanish, kFlag));
}

TEST_F(Notebook, AnUnknownLanguageLeavesTheRowsBlankButWorking) {
  // The code is matched by case, and the unknown value must stay in the file.
  Store("posiciones f.ini", "[0]\nidioma=EN");
  Restart();
  EXPECT_FALSE(Shows(Image::spr_oboe));
  Tap(MenuRow(Instrument::oboe));
  EXPECT_EQ(screen(), Screen::oboe_rooms);
  EXPECT_EQ(Stored("posiciones f.ini"), "[0]\nidioma=EN");
}

TEST_F(Notebook, EachLinkOpensItsOwnAddress) {
  Tap(kInfo);
  for (int link = 0; link < 5; ++link) Tap(Link(link));
  EXPECT_THAT(opened_addresses_,
              ElementsAre(kSiteUrl, kViranelUrl, kQuessalyUrl, kDromethUrl, kSallowinUrl));
  EXPECT_EQ(screen(), Screen::room_info);
  Tap(kBack);
  EXPECT_EQ(screen(), Screen::menu);
}

TEST_F(Notebook, TheStripTellsOfAnUnsavedChangeUntilTheEndSavesIt) {
  OpenPage(Instrument::flauta, 0);
  disk_.FailEvery("write");
  Tap(kFingerHole[Instrument::flauta]);
  EXPECT_TRUE(Shows(Image::spr_sin_guardar));
  // A failed end reports it and keeps the change, so that it can be tried again.
  EXPECT_FALSE(app_->Finish());
  disk_.Mend();
  EXPECT_TRUE(app_->Finish());
  // The picture is from before the save until another frame is drawn.
  Frames(1);
  EXPECT_FALSE(Shows(Image::spr_sin_guardar));
  EXPECT_EQ(Stored("posiciones ft.ini"), "[2a]\nposiciones=1\n");
}

TEST_F(Notebook, TapsThatStillWaitWhenTheWindowClosesAreStored) {
  // No frame runs in this loop, so Finish() has to work through the queue, changes of screen
  // included, before it saves.
  for (const Point point : {MenuRow(Instrument::oboe), Slot(1), kNoteField, NoteRow(5)}) {
    Press(point);
    Lift(point);
  }
  EXPECT_TRUE(app_->Finish());
  EXPECT_EQ(Stored("posiciones n ob.ini", "1a", "nombre"), "n5");
}

}  // namespace
}  // namespace posiciones
