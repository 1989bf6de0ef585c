/*
 * Follows the note and number lists of the board's header from tap to file and back to the
 * picture. A tap on a field opens its list, a tap on a row stores a code and closes it, and the
 * field then shows the row's label. The later tests make sure that touches on or around an open
 * list change neither the keys beneath it nor the other list.
 */
#include "tests/notebook.h"

namespace posiciones {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST_F(Notebook, EveryRowIsStoredAndShownHoweverQuickTheTap) {
  const struct {
    Point field;
    Point (*row)(int);
    std::string_view key;
    std::vector<Image> labels;
  } lists[] = {
      {kNoteField,
       NoteRow,
       "nombre",
       {Image::spr_letra_g1, Image::spr_letra_g, Image::spr_letra_f1, Image::spr_letra_f,
        Image::spr_letra_e, Image::spr_letra_d1, Image::spr_letra_d, Image::spr_letra_c1,
        Image::spr_letra_c, Image::spr_letra_b, Image::spr_letra_a1, Image::spr_letra_a}},
      {kNumberField,
       NumberRow,
       "numero",
       {Image::spr_numero_1, Image::spr_numero_2, Image::spr_numero_3, Image::spr_numero_4,
        Image::spr_numero_5, Image::spr_numero_6}},
  };
  OpenPage(Instrument::basson, 1);
  // Taken before the first pick, to compare with later.
  const Picture blank = picture_;
  for (const auto& list : lists) {
    const auto pick = [&](int row) {
      Tap(list.field);
      Tap(list.row(row));
      EXPECT_EQ(Stored("posiciones n.ini", "1a", list.key), 'n' + std::to_string(row));
    };
    int row = 1;
    for (const Image label : list.labels) {
      pick(row++);
      EXPECT_TRUE(Shows(label, list.field));
    }
    // The row is now one past the labels, 13 for notes and 7 for numbers. It stores a code like
    // the others but shows no label, so the picture must be blank again.
    pick(row);
    EXPECT_EQ(picture_, blank);
  }
}

TEST_F(Notebook, EachInstrumentKeepsItsCodesInItsOwnFile) {
  const PerInstrument<std::string_view> files{{"posiciones n.ini", "posiciones n cl.ini",
                                               "posiciones n fl.ini", "posiciones n ob.ini",
                                               "posiciones n sx.ini"}};
  for (const Instrument instrument : kInstruments) {
    // Still empty here, so no instrument visited earlier has written into this file.
    EXPECT_EQ(Stored(files[instrument]), "");
    OpenPage(instrument, 13);
    for (const Point point : {kNoteField, NoteRow(10), kNumberField, NumberRow(2), kBack})
      Tap(point);
    // These files name a section by the page number and a fixed "a", unlike the key files, where
    // the letter is the page.
    EXPECT_EQ(Stored(files[instrument]), "[13a]\nnombre=\"n10\"\nnumero=\"n2\"\n");
    EXPECT_TRUE(Shows(Image::spr_letra_b, {255, 615}) && Shows(Image::spr_numero_2, {522, 615}));
  }
}

TEST_F(Notebook, PickingANoteLeavesTheKeysBeneathTheListAlone) {
  OpenPage(Instrument::oboe, 0);
  // Over key 22, and at the list's corners.
  for (const Point point : {Point{368, 604}, Point{315, 74}, Point{478.9, 905.9}}) {
    Tap(kNoteField);
    Tap(point);
    EXPECT_TRUE(Shows(Image::spr_vacio_notas, {315, 14}));
  }
  EXPECT_EQ(Stored("posiciones n ob.ini", "0a", "nombre"), "n13");
  EXPECT_THAT(Files(), ElementsAre("posiciones n ob.ini"));
  // With the list closed the same point does switch key 22, which proves that a key lay under the
  // first tap.
  Tap({368, 604});
  EXPECT_EQ(Stored("posiciones ob.ini"), "[22a]\nposiciones=1\n");
}

TEST_F(Notebook, AFingerLeftBehindByAListOrAScreenSwitchesNoKey) {
  // Both fingers are down when the first one is lifted. The second then rests on what has become a
  // key, and lifting it two frames later must do nothing.
  const auto lift_in_turn = [&](Point first, Point second) {
    Press(first, 1);
    Press(second, 2);
    Lift(first, 1);
    Frames(2);
    Lift(second, 2);
    Frames(2);
  };
  Tap(MenuRow(Instrument::oboe));
  lift_in_turn(Slot(0), kFingerHole[Instrument::oboe]);
  Tap(kNoteField);
  lift_in_turn(NoteRow(11), {368, 604});
  EXPECT_THAT(Files(), ElementsAre("posiciones n ob.ini"));
}

TEST_F(Notebook, TheListsOpenAndCloseApartAndOnlyARowStores) {
  OpenPage(Instrument::flauta, 0);
  Tap(kNoteField);
  Tap(kNumberField);
  // A tap in the gap closes the number list without storing and leaves the note list open.
  Tap({560, 476});  // Between rows 5 and 6.
  EXPECT_TRUE(Shows(Image::spr_desplegable_notas, {315, 76}) && Shows(Image::spr_vacio_numeros));
  Tap(kNoteField);
  // This list has just been closed, so the row is no longer there to be picked.
  Tap(NoteRow(3));
  EXPECT_TRUE(Shows(Image::spr_vacio_notas));
  EXPECT_THAT(Files(), IsEmpty());
}

TEST_F(Notebook, OfTwoRowsPressedTogetherTheUpperIsStoredAndTheListStaysWhatItShows) {
  OpenPage(Instrument::flauta, 0);
  Tap(kNoteField);
  Press(NoteRow(9), 1);
  Press(NoteRow(4), 2);
  Frames(1);
  EXPECT_EQ(Stored("posiciones n fl.ini", "0a", "nombre"), "n4");
  Lift(NoteRow(9), 1);
  Lift(NoteRow(4), 2);
  Frames(2);
  // Does not demand that the list be open or closed, only that the picture and the flag agree.
  EXPECT_EQ(Shows(Image::spr_desplegable_notas), globals().desplegable_notas);
}

}  // namespace
}  // namespace posiciones
