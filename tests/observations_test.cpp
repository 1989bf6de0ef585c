/*
 * Drives the observations page and its note screen by taps, then checks the drawn text and sprites
 * and the ini file on disk. The fixtures build on one another: one opens the observations of
 * clarinet page 1, the next also enters the note screen, so a test body starts on its screen. Some
 * tests change the file under the running app, or restart the app on it, to show that the file
 * decides what is drawn.
 */
#include "tests/notebook.h"

namespace posiciones {
namespace {

using ::testing::EndsWith;

constexpr std::string_view kFile = "posiciones n cl.ini";

class Observations : public Notebook {
 protected:
  Observations() { Open(); }

  void Open() {
    OpenPage(Instrument::clarinet, 1);
    Tap(kObservations);
  }
};

class NoteScreen : public Observations {
 protected:
  NoteScreen() { Tap(kNoteButton); }
};

TEST_F(Notebook, MarksAndNoteGoToThePageThatTheObservationsWereOpenedFrom) {
  // The page goes up with the instrument, in the expected text at the end of the loop, so the
  // first one uses [0a] and the second [1a].
  for (int page = 0; const Instrument instrument : kInstruments) {
    OpenPage(instrument, page);
    for (const Point point : {kObservations, MarkBox(1), kNoteButton}) Tap(point);
    Type(" A ");
    Tap(kSave);
    EXPECT_EQ(Text(), (Picture::Text{" A ", {48, 320}, Font::font1, kBlack}));
    Tap(kBack);
    EXPECT_EQ(screen(), BoardScreen(instrument));
    EXPECT_EQ(globals().pantalla, page);
    EXPECT_EQ(Stored(kFiles[instrument].pages),
              '[' + std::to_string(page++) + "a]\nff=1\nescribe=\" A \"\n");
  }
}

TEST_F(Observations, EachBoxFlipsItsOwnMarkAndComesBack) {
  // Box 1 is tapped twice, so its mark ends as a stored ff=0 and not as an absent key.
  for (const int box : {0, 1, 2, 3, 1}) Tap(MarkBox(box));
  EXPECT_EQ(Stored(kFile), "[1a]\npp=1\nff=0\nherradura up=1\nherradura down=1\n");
  const Picture before = picture_;
  EXPECT_TRUE(Shows(Image::spr_click, MarkBox(0)) && Shows(Image::spr_click_vacio, MarkBox(1)));
  Restart();
  Open();
  EXPECT_EQ(picture_, before);
}

TEST_F(Observations, ATapFollowsTheFileAndLeavesAStrangeNumberAlone) {
  // The file changes while its page is open, so the tap must turn this pp=1 into 0; a flip of
  // remembered state would give 1.
  Store(kFile, "[1a]\npp=1\nff=0.5\n");
  Tap(MarkBox(0));
  Tap(MarkBox(1));
  EXPECT_EQ(Stored(kFile), "[1a]\npp=0\nff=0.5\n");
  EXPECT_FALSE(Shows(Image::spr_click));
}

TEST_F(Observations, OfAHugeNoteOnlyTheStartIsDrawnAndAllIsKept) {
  // The explicit length keeps the zero byte and what follows it, where a plain literal would end
  // after the A.
  const std::string note = std::string("A\0\xff", 3) + std::string(500'000, 'W');
  Store(kFile, "[1a]\nescribe=\"" + note + "\"\n");
  Tap(MarkBox(0));
  EXPECT_TRUE(Text().line.starts_with("A \xffWWW"));
  EXPECT_LT(Text().line.size(), 1000);
  // A bare comparison keeps half a million bytes out of a failure's message.
  EXPECT_TRUE(Stored(kFile, "1a", "escribe") == note);
}

TEST_F(NoteScreen, ReturnDiscardsAndAnEmptySaveErases) {
  Type("KEEP");
  Tap(kSave);
  Tap(kNoteButton);
  Type("DROP");
  EXPECT_EQ(Text(), (Picture::Text{"DROP", {40, 352}, Font::font1, kBlack}));
  Tap(kBack);
  EXPECT_EQ(Text().line, "KEEP");
  Tap(kNoteButton);
  Tap(kSave);
  EXPECT_EQ(Stored(kFile, "1a", "escribe"), "");
}

TEST_F(NoteScreen, EveryKeyShowsHeldAndTypesItsCharacter) {
  const std::string_view characters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ,.-";
  for (int frame = 0; const char character : characters) {
    // Enter restarts the count of 21 that the keyboard stops at, since there are 29 characters
    // here.
    Tap(kEnterKey);
    Press(KeyboardKey(character));
    Frames(1);
    EXPECT_TRUE(Shows(Image::tecla_mayus_press, KeyboardKey(character) - Point{30, 30}, frame++));
    Lift(KeyboardKey(character));
  }
  // The last key's release is still queued.
  Frames(1);
  EXPECT_EQ(Text().line, characters);
}

TEST_F(NoteScreen, AKeyLeftBySlidingOffTypesNothingAndComesUp) {
  const Picture untouched = picture_;
  Press(KeyboardKey(' '));
  Frames(1);
  EXPECT_TRUE(Shows(Image::tecla_spai, {140, 864}, 1));
  Lift(KeyboardKey('B'));
  Frames(1);
  EXPECT_EQ(picture_, untouched);
}

TEST_F(NoteScreen, TheKeyboardStopsAt21UntilEnterButTheSpaceButtonDoesNot) {
  // Twenty letters and the space make 21, so B and C are dropped.
  Type(std::string(20, 'A') + " BC");
  Tap(kSpaceButton);
  Tap(kEnterKey);
  Tap(kSpaceButton);
  Type(std::string(22, 'D'));
  EXPECT_EQ(Text().line, std::string(20, 'A') + "   " + std::string(21, 'D'));
}

TEST_F(NoteScreen, EitherWayOfClearingAFullLineLetsTheKeyboardTypeAgain) {
  for (const Point clear : {kClearButton, kClearKey}) {
    Type(std::string(21, 'A'));
    Tap(clear);
    Type("B");
    EXPECT_EQ(Text().line, "B");
  }
}

TEST_F(NoteScreen, KeysReleasedTogetherAllActInTheKeyboardsOrder) {
  Type(std::string(20, 'A'));
  // The line ends at 23 characters: the limit does not cut off keys released in the same frame.
  TapTogether({KeyboardKey('W'), KeyboardKey('Q'), KeyboardKey(' ')});
  EXPECT_THAT(Text().line, EndsWith("A QW"));
  // Z survives because the clearing key acts before it.
  TapTogether({KeyboardKey('Z'), kClearKey});
  EXPECT_EQ(Text().line, "Z");
}

TEST_F(NoteScreen, TapsThatPiledUpTypeEveryLetterInOrder) {
  for (const char character : std::string_view("REED")) {
    Press(KeyboardKey(character));
    Lift(KeyboardKey(character));
  }
  // One frame for each tap, as the same finger comes down again each time.
  Frames(4);
  EXPECT_EQ(Text().line, "REED");
}

TEST_F(NoteScreen, TheCaseButtonsOnlySwap) {
  for (const Image image : {Image::spr_minusculas, Image::spr_mayusculas}) {
    Tap(kCaseButton);
    Type("A");
    EXPECT_TRUE(Shows(image, kCaseButton));
  }
  EXPECT_EQ(Text().line, "AA");
}

}  // namespace
}  // namespace posiciones
