/*
 * Plays random touches on the whole app and damages its files, then checks that a restart shows
 * the same screens as before it. Touches change the stored pages, a tour of the screens records
 * their pictures, and the tour is repeated after the restart and compared. The last test instead
 * runs two apps on one folder, with a storage each, and checks that neither overwrites what the
 * other has written.
 */
#include <map>
#include <random>
#include <set>

#include "tests/notebook.h"

namespace posiciones {
namespace {

class BadInput : public Notebook {
 protected:
  // The fixed seed gives the same touches and the same damage in each run, so a failure can be
  // repeated.
  std::mt19937 random_{20261226};

  // Gives 0 to limit - 1. A limit of 0 would divide by zero.
  int Below(std::size_t limit) { return static_cast<int>(random_() % limit); }

  // Anywhere, also off the layout, but often on what leads to another screen.
  Point RandomPoint() {
    const Point doors[] = {kBack,   kFlag,         kInfo,       Slot(0),
                           Slot(1), kObservations, kNoteButton, kForward};
    if (Below(5) == 0) return doors[Below(std::size(doors))];
    return {Below(700) - 30.0, Below(1060) - 30.0};
  }

  void RandomTouches(int frames) {
    std::map<Finger, Point> down;
    for (int frame = 0; frame < frames; ++frame) {
      for (int events = Below(4); events > 0; --events) {
        const Finger finger = Below(3);
        // A finger that is down is taken out of the map and lifted, one time in eight somewhere
        // else; a finger that is up goes down.
        if (const auto held = down.extract(finger)) {
          Lift(Below(8) == 0 ? RandomPoint() : held.mapped(), finger);
        } else {
          Press(down[finger] = RandomPoint(), finger);
        }
      }
      // The map keeps its fingers here, so some later lifts belong to touches that were already
      // cancelled.
      if (Below(100) == 0) app_->Queue({Touch::Phase::kCancel});
      Frames(1);
      visited_.insert(screen());
    }
    app_->Queue({Touch::Phase::kCancel});
    Frames(frames);  // More than enough for the touches that still wait.
  }

  // The menu, and every board, picker and observations screen that the user can change.
  std::vector<std::vector<Picture::Item>> AllThatIsShown() {
    std::vector<std::vector<Picture::Item>> shown;
    const auto look = [&] {
      shown.push_back(picture_.items());
      shown.back().pop_back();  // The banner takes turns.
    };
    Tap({-100, -100});  // Closes an interstitial.
    GoTo(Screen::menu);
    look();
    for (const Instrument instrument : kInstruments) {
      for (const int page : {0, 1}) {
        OpenPage(instrument, page);
        // The board is open at this point, so the three looks see the observations, the board
        // again and the picker.
        for (const Point point : {kObservations, kBack, kBack}) {
          Tap(point);
          look();
        }
      }
    }
    return shown;
  }

  void Damage(std::string& text) {
    const std::string_view scraps[] = {"[",  "]", "=", "\"",   "\\", "\n",
                                       "\r", ";", "-", "e999", "nan"};
    for (int blows = 1 + Below(20); blows > 0; --blows) {
      // Drawn anew for each blow because the length changes. The text's end is a valid place too:
      // an insertion there appends and an erasure removes nothing.
      const auto at = static_cast<std::size_t>(Below(text.size() + 1));
      switch (Below(3)) {
        case 0:
          text.erase(at, static_cast<std::size_t>(Below(30)));
          break;
        case 1:
          text.insert(at, scraps[Below(std::size(scraps))]);
          break;
        default:
          text.insert(at, 1, static_cast<char>(Below(256)));
      }
    }
  }

  void ExpectARestartToShowTheSame() {
    const auto before = AllThatIsShown();
    Restart();
    EXPECT_TRUE(AllThatIsShown() == before);
    EXPECT_EQ(log_.str(), "");
  }

  std::set<Screen> visited_;
};

TEST_F(BadInput, RandomFingersLoseNothingNorDoDamagedFiles) {
  RandomTouches(60'000);
  EXPECT_EQ(visited_.size(), 29);  // All but the splash.
  ASSERT_EQ(Files().size(), 10);
  ExpectARestartToShowTheSame();

  for (int round = 0; round < 25; ++round) {
    SCOPED_TRACE(round);
    // The files are not reset between rounds, so the damage adds up with what the touches write
    // into it.
    for (const std::string& file : Files()) {
      std::string text = Stored(file);
      Damage(text);
      Store(file, text);
    }
    Restart();
    RandomTouches(1'000);
    ExpectARestartToShowTheSame();
  }
}

TEST_F(Notebook, TwoCopiesOnOneFolderKeepEachOthersEntries) {
  IniStorage other_storage(disk_, folder_.path(), log_);
  App other(other_storage, viewport_, nullptr);
  const auto tap_other = [&](Point at) {
    other.Queue({Touch::Phase::kDown, 0, at});
    other.Queue({Touch::Phase::kUp, 0, at});
    other.RunFrame();
  };
  for (int frame = 0; frame < 48; ++frame) other.RunFrame();
  tap_other(MenuRow(Instrument::flauta));
  tap_other(Slot(1));
  OpenPage(Instrument::flauta, 0);

  // The two apps take turns at keys 2 and 3, on pages a and b. One that wrote from an outdated
  // copy would drop the other's last entry.
  for (const Point hole : {Point{134, 214}, Point{134, 305}}) {
    Tap(hole);
    tap_other(hole);
  }
  EXPECT_EQ(Stored("posiciones ft.ini"),
            "[2a]\nposiciones=1\n[2b]\nposiciones=1\n[3a]\nposiciones=1\n[3b]\nposiciones=1\n");
}

}  // namespace
}  // namespace posiciones
