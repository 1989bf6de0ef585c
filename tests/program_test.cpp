// The real program, in a real window, with real pointer events.

#include <gmock/gmock.h>

#include <csignal>

#include "app/settings.h"
#include "tools/desktop.h"
#include "tools/landmarks.h"

namespace posiciones {
namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;

// Waited for in two places: on the observations button, as the sign of the oboe's board, and on a
// hole that has been tapped.
constexpr Colour kOboeColour{0x6a, 0x4a, 0x8c};
constexpr Point kOboeHole = kFingerHole[Instrument::oboe];

TEST(Options, AreAnsweredWithoutADisplay) {
  const TemporaryFolder folder;
  const struct {
    std::vector<std::string> arguments;
    int status;
    std::string message;
  } cases[] = {
      {{"--help"}, 0, "--data-dir DIR"},
      {{"--colour"}, 2, "unknown option '--colour'"},
      {{"--data-dir"}, 2, "needs a value"},
      {{"--size", "640"}, 2, "WxH"},
      {{"--size", "0x10"}, 2, "WxH"},
      {{"--size", "10x10x"}, 2, "WxH"},
      {{"--data-dir", "/dev/null/notebook"}, 1, "cannot make the data folder"},
      {{}, 1, "cannot open the display"},
  };
  for (const auto& [arguments, status, message] : cases) {
    // An empty environment has no DISPLAY, which is what makes the last case fail. XDG_DATA_HOME
    // is put back so that the default folder lands in the test's own.
    std::vector<std::string> command{"env", "-i", "XDG_DATA_HOME=" + folder.path().string(),
                                     POSICIONES_PROGRAM};
    command.insert(command.end(), arguments.begin(), arguments.end());
    EXPECT_EQ(Process(command, folder / "output").Wait(), status) << message;
    const std::string output = ReadBytes(folder / "output");
    EXPECT_THAT(output, HasSubstr(message));
    // A wrong option is answered with one line; the other statuses may print more.
    EXPECT_TRUE(status != 2 || std::ranges::count(output, '\n') == 1) << output;
  }
  // Without --data-dir the notebook belongs here, and the folder exists although no display could
  // be opened.
  EXPECT_TRUE(std::filesystem::is_directory(folder / "posiciones"));
}

// Runs the program on a display of its own. The notebook folder outlives each run, so a second
// Start() finds what the first one stored. The process and the desktop are declared after the
// folders and so are destroyed before them.
class Program : public ::testing::Test {
 protected:
  // A stand-in browser notes its arguments, and stays open for as long as the test's folder does.
  Program() {
    // Each call logs the number of arguments and the first of them, next to the script. The loop
    // ends once the script's file is gone.
    WriteBytes(scratch_ / "xdg-open",
               "#!/bin/sh\necho \"$# $1\" >>\"$0.log\"\nwhile [ -e \"$0\" ]; do sleep 0.2; done\n");
    std::filesystem::permissions(scratch_ / "xdg-open", std::filesystem::perms::owner_all);
  }
  void TearDown() override {
    if (HasFailure()) std::cerr << ReadBytes(scratch_ / "output");
  }

  void Start() {
    std::vector<std::string> command = desktop_.AppCommand(notebook_.path());
    // The graphics driver leaks by itself; the other tests look for leaks in our own code.
    command.insert(command.begin(), {"PATH=" + scratch_.path().string() + ":/usr/bin:/bin",
                                     "ASAN_OPTIONS=detect_leaks=0"});
    app_ = desktop_.StartApp(command, scratch_ / "output");
  }

  void Tap(std::initializer_list<Point> points) {
    for (const Point point : points) desktop_.Tap(point);
  }

  int WaitForExit() {
    // Polling first makes a program that hangs fail the test after a minute.
    WaitUntil("the program's end", [&] { return app_->HasEnded(); });
    return app_->Wait();
  }

  // The layout's pixels. The strip is left out, since the banners take turns.
  std::vector<std::uint8_t> Layout() {
    std::vector<std::uint8_t> rgba = desktop_.Screenshot().rgba;
    // Rows run from the top with four bytes a pixel, so cutting the end drops what lies below row
    // 960. This counts on a screen 640 pixels wide.
    rgba.resize(std::size_t{640} * 960 * 4);
    return rgba;
  }

  // Taps, and gives the layout once `probe` has the colour that shows the last tap has acted.
  std::vector<std::uint8_t> See(std::initializer_list<Point> taps, Point probe, Colour colour) {
    // A tap returns when the X server has it, not when the program has acted on it. The probe must
    // therefore have another colour before the last tap, or the picture may be taken too early.
    Tap(taps);
    desktop_.WaitForColour(probe, colour);
    return Layout();
  }

  void WaitForLayout(const std::string& what, const std::vector<std::uint8_t>& layout) {
    WaitUntil(what, [&] { return Layout() == layout; });
  }

  TemporaryFolder scratch_;
  TemporaryFolder notebook_;
  Desktop desktop_;
  std::unique_ptr<Process> app_;
};

TEST_F(Program, AVisitIsStoredAndLooksTheSameAfterARestart) {
  constexpr Colour kEnglishRed{0xc8, 0x10, 0x2e};
  Start();
  const auto spanish_menu = Layout();
  // The first wait sees the table open, the second the small flag change, and the third the table
  // gone from in front of the paper.
  See({kFlag}, kEnglishFlag, kEnglishRed);
  See({kEnglishFlag}, kFlag, kEnglishRed);
  const auto menu = See({}, kEnglishFlag, kPaper);
  EXPECT_TRUE(menu != spanish_menu);

  See({MenuRow(Instrument::oboe), Slot(1)}, kObservations + Point{35, 0}, kOboeColour);
  // Taps act in order, so the hole's colour also tells that the name and the number have been
  // chosen.
  const auto board =
      See({kNoteField, NoteRow(9), kNumberField, NumberRow(4), kOboeHole}, kOboeHole, kOboeColour);
  const auto no_note = See({kObservations, MarkBox(0)}, MarkBox(0) + Point{30, 30}, kInk);
  Tap({kNoteButton});
  for (const char character : std::string_view("SOFT REED")) Tap({KeyboardKey(character)});
  See({kSave, MarkBox(3)}, MarkBox(3) + Point{30, 30}, kInk);
  // The fourth mark is set and cleared again, so that the note is what distinguishes this picture
  // from the earlier one. It also leaves herradura down=0 in the file.
  EXPECT_TRUE(See({MarkBox(3)}, MarkBox(3) + Point{30, 30}, kWhite) != no_note);
  const auto observations = Layout();

  See({kBack, kBack, kBack, kInfo}, {10, 500}, kInk);  // The interstitial.
  // This tap takes the interstitial away without opening the link under it, as the log below holds
  // one address, that of the third link.
  See({Link(0)}, {10, 500}, kPaper);
  // The browser is still running here, so a program that waited for it would not end.
  Tap({Link(2), kBack, kExit});
  EXPECT_EQ(WaitForExit(), 0);
  // The browser may write its line after the program has ended.
  WaitUntil("the browser", [&] { return ReadBytes(scratch_ / "xdg-open.log").ends_with('\n'); });
  EXPECT_EQ(ReadBytes(scratch_ / "xdg-open.log"), "1 " + std::string(kQuessalyUrl) + '\n');

  EXPECT_EQ(ReadBytes(notebook_ / "posiciones f.ini"), "[0]\nidioma=\"en\"\n");
  EXPECT_EQ(ReadBytes(notebook_ / "posiciones ob.ini"), "[3b]\nposiciones=1\n");
  EXPECT_EQ(ReadBytes(notebook_ / "posiciones n ob.ini"),
            "[1a]\nnombre=\"n9\"\nnumero=\"n4\"\npp=1\nescribe=\"SOFT REED\"\nherradura down=0\n");

  Start();
  WaitForLayout("the English menu", menu);
  Tap({MenuRow(Instrument::oboe), Slot(1)});
  WaitForLayout("the board", board);
  Tap({kObservations});
  WaitForLayout("the observations", observations);
  EXPECT_EQ(app_->Kill(SIGTERM), 0);  // SDL makes it the event of a window being closed.
}

TEST_F(Program, AKillInABurstOfTapsLosesNothingStoredEarlier) {
  const std::filesystem::path file = notebook_ / "posiciones ob.ini";
  // The long first line makes each save slow enough for the kill to have a chance of landing
  // inside one. It must also come through unchanged.
  const std::string earlier = "; " + std::string(1'000'000, 'x') + "\n[9t]\nposiciones=1\n";
  for (int round = 0; round < 3; ++round) {
    WriteBytes(file, earlier);
    Start();
    Tap({MenuRow(Instrument::oboe), Slot(0), {230, 322}});
    for (int tap = 0; tap < 200; ++tap) Tap({kOboeHole});
    // The first new section takes 18 bytes, so more than 20 means that the repeatedly tapped hole
    // has been saved as well.
    WaitUntil("the burst", [&] { return std::filesystem::file_size(file) > earlier.size() + 20; });
    // At best in the middle of a save, but not for want of one.
    for (int look = 0; look < 100'000 && !std::filesystem::exists(file.string() + ".tmp");) ++look;
    app_->Kill(SIGKILL);

    const std::string stored = ReadBytes(file);
    // Stops here on failure, since substr would throw on a shorter file.
    ASSERT_TRUE(stored.starts_with(earlier));
    // The last value depends on whether an odd or an even number of taps had been saved.
    EXPECT_THAT(stored.substr(earlier.size()),
                ::testing::MatchesRegex("\\[4a\\]\nposiciones=1\n\\[3a\\]\nposiciones=[01]\n"));
    // The ini file and perhaps one temporary file: leftovers must not pile up over the rounds.
    EXPECT_LE(std::distance(std::filesystem::directory_iterator(notebook_.path()), {}), 2);
  }
}

TEST_F(Program, DrawsAnyNoteAndEndsWithStatus1IfAChangeIsUnsaved) {
  std::string note;
  // Every second byte is an odd value from 129 to 255, which makes the note invalid as UTF-8.
  for (int i = 0; i < 500'000; ++i) note += static_cast<char>(i % 2 == 0 ? 'W' : 128 + i % 128);
  WriteBytes(notebook_ / "posiciones n ob.ini", "[0a]\nescribe=" + note);
  // A folder in the file's place makes saving the fingering fail.
  std::filesystem::create_directory(notebook_ / "posiciones ob.ini");
  Start();
  // The point lies below the layout, in the strip, where the warning's colour appears.
  See({MenuRow(Instrument::oboe), Slot(0), kOboeHole}, {10, 985}, {0xb3, 0x26, 0x1e});
  const auto drawn = See({kObservations}, kNoteButton + Point{35, 0}, kInk);
  WriteBytes(notebook_ / "posiciones n ob.ini", "");
  // The open page follows the file, and the change proves that the note had been drawn.
  WaitUntil("the note to go", [&] { return Layout() != drawn; });
  Tap({kBack, kBack, kBack, kExit});
  EXPECT_EQ(WaitForExit(), 1);
  EXPECT_THAT(ReadBytes(scratch_ / "output"), EndsWith("posiciones ob.ini\": Is a directory\n"));
}

}  // namespace
}  // namespace posiciones
