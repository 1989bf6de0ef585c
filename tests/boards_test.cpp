/*
 * Checks the five key boards, both the shapes of their images and what taps on them show and
 * store. The helpers turn an image into the points it covers, from which the tests find overlaps,
 * measure room for a finger and choose where to tap. The parameterised tests run once for each
 * instrument with its key file; the others pin down single cases on the bassoon's board.
 */
#include <cmath>
#include <numbers>

#include "boards/key_tables.h"
#include "tests/notebook.h"

namespace posiciones {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The middle of every square unit that the image covers when it stands at `origin`.
std::vector<Point> Shape(Image image, Point origin) {
  const ImageFrame& frame = FrameOf(image);
  std::vector<Point> points;
  for (int y = 0; y < frame.bounds.height; ++y) {
    for (int x = 0; x < frame.bounds.width; ++x) {
      // Bounds are relative to the image's origin and need not begin at 0. With bounds from (-20,
      // -20) and the origin (330, 200), the first sample (-19.5, -19.5) becomes (310.5, 180.5).
      const Point point = frame.bounds.TopLeft() + Point{x + 0.5, y + 0.5};
      if (frame.IsOpaqueAt(point)) points.push_back(origin + point);
    }
  }
  return points;
}

// A point of the key that no open list hides, if it has one.
Point LeftEdge(const Key& key) {
  // Of several points equally far left this takes the topmost, as the shape is listed from the top
  // down. The image must cover at least one point.
  return std::ranges::min(Shape(key.open, key.point), {}, &Point::x);
}

bool HoldsCircle(const Key& key, double diameter) {
  const auto inside = [&](Point centre, Point offset) {
    return FrameOf(key.open).IsOpaqueAt(centre + offset);
  };
  // Tries each covered point as the centre and accepts the first whose 32 rim points, a sixteenth
  // of pi apart, are all opaque. A diameter of 41 puts them 20.5 units out.
  return std::ranges::any_of(Shape(key.open, {}), [&](Point centre) {
    for (int step = 0; step < 32; ++step) {
      const double angle = step * std::numbers::pi / 16;
      if (!inside(centre, Point{std::cos(angle), std::sin(angle)} * (diameter / 2))) return false;
    }
    return true;
  });
}

class Board : public Notebook,
              public ::testing::WithParamInterface<std::tuple<Instrument, const char*>> {
 protected:
  Instrument instrument_ = std::get<0>(GetParam());
  std::string file_ = std::get<1>(GetParam());
  // Must stay below instrument_, which has to be initialised first.
  std::span<const Key> keys_ = KeysOf(instrument_);
};

INSTANTIATE_TEST_SUITE_P(Each, Board,
                         ::testing::Values(std::tuple(Instrument::basson, "posiciones f.ini"),
                                           std::tuple(Instrument::clarinet, "posiciones c.ini"),
                                           std::tuple(Instrument::flauta, "posiciones ft.ini"),
                                           std::tuple(Instrument::oboe, "posiciones ob.ini"),
                                           std::tuple(Instrument::saxo, "posiciones sx.ini")));

TEST_P(Board, NoPointTapsTwoControlsAndNothingLeavesTheLayout) {
  OpenPage(instrument_, 0);
  std::vector<Picture::Sprite> controls = Sprites();
  controls.pop_back();  // The banner.
  std::vector<bool> taken(std::size_t{640} * 960);
  for (const Picture::Sprite& control : controls) {
    for (const Point point : Shape(control.image, control.origin)) {
      // Comes before the lookup because a point outside would index past the end of the grid.
      ASSERT_TRUE((Rect{0, 0, 640, 960}.Contains(point))) << point.x << ", " << point.y;
      // Only y is rounded down before the product: (10.5, 2.5) gives 2 * 640 + 10.5, cut to cell
      // 1290, while 2.5 * 640 would land half a row further. The variable is a proxy of the
      // vector's bit, so assigning to it marks the grid.
      auto cell = taken[static_cast<std::size_t>(std::floor(point.y) * 640 + point.x)];
      ASSERT_FALSE(cell) << point.x << ", " << point.y;
      cell = true;
    }
  }
}

TEST_P(Board, KeysAreLargeEnoughForAFingerAndKeepTheirShapeInEveryState) {
  for (std::size_t index = 0; const Key& key : keys_) {
    const bool crowded = (instrument_ == Instrument::clarinet && index >= 10 && index <= 15) ||
                         (instrument_ == Instrument::saxo && index >= 10 && index <= 11);
    EXPECT_TRUE(HoldsCircle(key, crowded ? 24 : 41)) << index;
    // Equal shapes mean that a key answers to the same touches whatever its state. A key without a
    // half hole is compared with itself below.
    EXPECT_EQ(Shape(key.pressed, {}), Shape(key.open, {})) << index;
    EXPECT_EQ(Shape(key.half_hole.value_or(key.open), {}), Shape(key.open, {})) << index;
    EXPECT_NE(FrameOf(key.pressed).png, FrameOf(key.open).png) << index;
    ++index;
  }
}

TEST_P(Board, EveryKeySwitchesAloneIsStoredAtOnceAndComesBack) {
  // Grows across the pages because they share one file, with sections named by key number and page
  // letter: key 5 of page 19 is "5t". Comparing the whole file after each tap also shows that no
  // other entry was touched.
  std::string expected;
  for (const auto& [page, letter] : {std::pair(0, 'a'), std::pair(1, 'b'), std::pair(19, 't')}) {
    OpenPage(instrument_, page);
    for (int index = 0; const Key& key : keys_) {
      EXPECT_TRUE(Shows(key.open, key.point));
      Tap(LeftEdge(key));
      EXPECT_TRUE(Shows(key.pressed, key.point));
      expected += '[' + std::to_string(index++) + letter + "]\nposiciones=1\n";
      ASSERT_EQ(Stored(file_), expected);
    }
  }
  EXPECT_THAT(Files(), ElementsAre(file_));

  Restart();
  OpenPage(instrument_, 19);
  for (const Key& key : keys_) EXPECT_TRUE(Shows(key.pressed, key.point));
  Tap(LeftEdge(keys_[5]));
  EXPECT_EQ(Stored(file_, "5t", "posiciones"), "0");
  OpenPage(instrument_, 19);
  EXPECT_TRUE(Shows(keys_[5].open, keys_[5].point));
}

TEST_P(Board, WhileTheNoteListIsOpenOnlyGuardedAndHiddenKeysIgnoreTaps) {
  OpenPage(instrument_, 0);
  for (int index = 0; const Key& key : keys_) {
    const bool guarded = (instrument_ == Instrument::basson && index >= 9 && index <= 23) ||
                         (instrument_ == Instrument::clarinet && index == 23);
    const bool hidden = LeftEdge(key).x > 312;
    // A tap on a hidden key lands on the list and may close it, so it is opened again where
    // needed. Without the check, a tap on the field would close a list that is still open.
    if (!globals().desplegable_notas) Tap(kNoteField);
    Tap(LeftEdge(key));
    EXPECT_EQ(Shows(key.open, key.point), guarded || hidden) << index;
    ++index;
  }
}

TEST_F(Notebook, TheHalfHoleKeyHasThreeStates) {
  // The section "10b" read below is key 10 on page b and has nothing to do with the image
  // spr_f10b, which stands for state 2.
  const std::pair<Image, std::string> cycle[] = {
      {Image::spr_f10a, "1"}, {Image::spr_f10b, "2"}, {Image::spr_f10, "0"}};
  OpenPage(Instrument::basson, 1);
  for (const auto& [image, state] : cycle) {
    Tap({330, 200});
    EXPECT_TRUE(Shows(image));
    EXPECT_EQ(Stored("posiciones f.ini", "10b", "posiciones"), state);
    Restart();
    OpenPage(Instrument::basson, 1);
    EXPECT_TRUE(Shows(image));
  }
}

TEST_F(Notebook, AStrangeKeyStateShowsAsTheLastImageAndATapClearsIt) {
  // Key 10 holds a number past its last state, key 12 a fraction and key 13 no number at all,
  // which shows as open. Showing them must not rewrite the file, and the taps change only keys 10
  // and 12.
  const std::string strange = "[10a]\nposiciones=7\n[12a]\nposiciones=0.5\n[13a]\nposiciones=x\n";
  Store("posiciones f.ini", strange);
  Restart();
  OpenPage(Instrument::basson, 0);
  EXPECT_TRUE(Shows(Image::spr_f10b) && Shows(Image::spr_f12a) && Shows(Image::spr_f13));
  EXPECT_EQ(Stored("posiciones f.ini"), strange);
  TapTogether({{330, 200}, {330, 294}});
  EXPECT_EQ(Stored("posiciones f.ini"),
            "[10a]\nposiciones=0\n[12a]\nposiciones=0\n[13a]\nposiciones=x\n");
}

TEST_F(Notebook, LeavingWithTheNoteListOpenSpoilsNoKeyOfTheNextVisit) {
  OpenPage(Instrument::basson, 0);
  // Key 20 is one of those that ignore taps while the list is open. If that outlasted the visit,
  // the last tap would leave it pressed.
  for (const Point point : {Point{330, 790}, kNoteField, kBack, Slot(0)}) Tap(point);
  EXPECT_TRUE(Shows(Image::spr_f20a));
  Tap({330, 790});
  EXPECT_TRUE(Shows(Image::spr_f20));
}

TEST_F(Notebook, WithoutAPageNothingIsStored) {
  // The number has no page, yet the taps below try a key, a note, a mark and a written text, each
  // of which would otherwise be stored.
  OpenPage(Instrument::basson, 2000);
  for (const Point point : {kFingerHole[Instrument::basson], kNoteField, NoteRow(1), kObservations,
                            MarkBox(0), kNoteButton, KeyboardKey('A'), kSave, kBack}) {
    Tap(point);
  }
  EXPECT_EQ(screen(), Screen::basson_positions);
  EXPECT_THAT(Files(), IsEmpty());
}

}  // namespace
}  // namespace posiciones
