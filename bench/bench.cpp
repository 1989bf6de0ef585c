// Measures the real program from outside, under Xvfb at 640 x 1010, beside a bare SDL window.

#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <iostream>
#include <thread>

#include "storage/key_states.h"
#include "storage/page_file.h"
#include "tools/desktop.h"
#include "tools/landmarks.h"

namespace posiciones {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Uses the steady clock, so a change of the system time during a run cannot distort a reading.
double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Sorts its own copy, so the caller's order stays. The list must not be empty. An odd count has a
// true middle: 15 launches give index 7 and 101 taps give index 50. An even count would give the
// upper of the two middle values.
double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

// Stores every key as pressed and fills in the name, number, four marks and note of each page.
// This has to happen before the app starts, so that its launch is timed with full files to load.
void FillNotebook(const std::filesystem::path& folder) {
  Disk disk;
  IniStorage files(disk, folder, std::cerr);
  for (const Instrument instrument : kInstruments) {
    KeyStates keys(files, instrument);
    PageFile pages(files, instrument);
    for (int index = 0; index < Page::kCount; ++index) {
      const Page page = Page::At(index).value();
      for (std::size_t key = 0; key < kKeyCounts[instrument]; ++key)
        keys.Store(files, page, key, 1);
      pages.SetRow(page, kNoteName, 1);
      pages.SetRow(page, kNumber, 1);
      for (const Mark mark : {kPianissimo, kFortissimo, kHorseshoeUp, kHorseshoeDown}) {
        pages.SetMarked(page, mark, true);
      }
      pages.SetWrittenNote(page, "SOFT REED, SLOW AIR");
    }
  }
}

// The first two fields of statm are the total and the resident size, counted in memory pages. With
// pages of 4096 bytes, 10000 resident pages come to 40.96 MB of a million bytes each.
double ResidentMegabytes(const Process& process) {
  double total_pages = 0;
  double resident_pages = 0;
  std::ifstream("/proc/" + std::to_string(process.id()) + "/statm") >> total_pages >>
      resident_pages;
  return resident_pages * getpagesize() / 1e6;
}

// Reads the processor time the other process has used so far, so a load is the difference of two
// calls. 2 s and 500,000,000 ns give 2500 ms.
double CpuMilliseconds(const Process& process) {
  clockid_t clock{};
  timespec time{};
  if (clock_getcpuclockid(process.id(), &clock) != 0 || clock_gettime(clock, &time) != 0) {
    throw std::runtime_error("the program has gone");
  }
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

class Bench {
 public:
  // Tells whether every target was met.
  bool Run() {
    // The order matters: the notebook is filled before any launch, Launch leaves the bare window's
    // memory for VisitBoards to compare with, and Idle and Taps work on the board where
    // VisitBoards ends.
    FillNotebook(notebook_.path());
    std::printf("%-52s %8s %8s\n", "", "measured", "at most");
    Launch();
    const auto app = desktop_.StartApp(desktop_.AppCommand(notebook_.path()));
    VisitBoards(*app);
    Idle(*app);
    Taps();
    return met_;
  }

 private:
  // The two take turns, so that both meet the same load.
  void Launch() {
    std::vector<double> bare;
    std::vector<double> app;
    for (int run = 0; run < 15; ++run) {
      // Each run overwrites the memory reading, so the last bare window's figure is the one kept.
      bare.push_back(TimeToFirstFrame({BARE_WINDOW}, &bare_megabytes_));
      app.push_back(TimeToFirstFrame(desktop_.AppCommand(notebook_.path())));
    }
    Report("first frame, bare window (ms, median)", Median(bare));
    Report("first frame, ten full files (ms, median)", Median(app));
    // A median of 120 ms beside 100 ms gives 1.2 and meets the target.
    Report("  times the bare window", Median(app) / Median(bare), 1.25);
  }

  double TimeToFirstFrame(std::vector<std::string> command, double* megabytes = nullptr) {
    // Waits for black first, because paper left by the previous window would end the second wait
    // at once.
    desktop_.WaitForColour(kInfo, kBlack);
    const auto start = Clock::now();
    const auto process = desktop_.Start(std::move(command));
    desktop_.WaitForColour(kInfo, kPaper);
    const double milliseconds = MillisecondsSince(start);
    // Read after the clock has stopped, so it adds nothing to the time, and while the process is
    // still held.
    if (megabytes) *megabytes = ResidentMegabytes(*process);
    return milliseconds;
  }

  // Ends on the last board.
  void VisitBoards(const Process& app) {
    for (const Instrument instrument : kInstruments) {
      // The first tap leads from the board to its slot picker, the second from there to the menu.
      if (instrument != kInstruments[0]) {
        desktop_.Tap(kBack);
        desktop_.Tap(kBack);
      }
      for (const Point point : {MenuRow(instrument), Slot(0), kNoteField}) desktop_.Tap(point);
      // Each wait confirms that the tap before it has been drawn before the next one is sent.
      desktop_.WaitForColour({470, 890}, kWhite);
      desktop_.Tap(kNoteField);
      desktop_.WaitForColour({470, 890}, kPaper);
    }
    Report("resident, bare window (MB)", bare_megabytes_);
    Report("resident, after every board (MB)", ResidentMegabytes(app));
    Report("  more than the bare window", ResidentMegabytes(app) - bare_megabytes_, 40);
  }

  void Idle(const Process& app) {
    // Without IN_NONBLOCK the read below would wait for an event when no file was touched. With
    // it, an empty queue makes read return -1, which is reported as 0.
    const int watch = inotify_init1(IN_NONBLOCK);
    if (inotify_add_watch(watch, notebook_.path().c_str(), IN_OPEN | IN_ACCESS) < 0) {
      throw std::runtime_error("cannot watch the data folder");
    }
    // Drops the repaints counted up to here, so that the later call reports those of the idle
    // time.
    desktop_.TakeRepaints();
    const double cpu_before = CpuMilliseconds(app);
    const auto start = Clock::now();
    std::this_thread::sleep_for(10s);
    // 50 ms of processor time in 10,000 ms of waiting is 0.5 %.
    Report("idle on a board (% of a core)",
           100 * (CpuMilliseconds(app) - cpu_before) / MillisecondsSince(start), 1);
    Report("  repaints", desktop_.TakeRepaints(), 0);
    char events[4096];
    Report("  any file read (1 for yes)", read(watch, events, sizeof events) > 0 ? 1 : 0, 0);
    close(watch);
  }

  void Taps() {
    const Point hole = kFingerHole[Instrument::saxo];
    std::vector<double> delays;
    for (int tap = 0; tap < 101; ++tap) {
      // Taken anew for each tap, since every tap switches the key and the colour to wait for
      // changes with it.
      const Colour before = desktop_.ColourAt(hole);
      desktop_.Press(hole);
      // The wait runs from 40 ms to 56 ms and starts over at the eighteenth tap.
      std::this_thread::sleep_for(40ms + 1ms * (tap % 17));  // At every phase of a frame.
      const auto start = Clock::now();
      desktop_.Release();
      WaitUntil("the key", [&] { return desktop_.ColourAt(hole) != before; });
      delays.push_back(MillisecondsSince(start));
    }
    Report("tap to changed pixels, saved and synced (ms, median)", Median(delays), 34);
    Report("  slowest", std::ranges::max(delays));
  }

  // A value without a limit is compared with itself, so it is printed but cannot fail the run. One
  // miss keeps met_ false for good.
  void Report(const char* what, double value, std::optional<double> most = std::nullopt) {
    std::printf("%-52s %8.2f", what, value);
    if (most) std::printf(" %8.2f %s", *most, value <= *most ? "" : "MISSED");
    std::printf("\n");
    met_ = met_ && value <= most.value_or(value);
  }

  // Declared before the desktop, so the folder is destroyed after it.
  TemporaryFolder notebook_;
  Desktop desktop_;
  double bare_megabytes_ = 0;
  bool met_ = true;
};

}  // namespace
}  // namespace posiciones

int main() {
  try {
    return posiciones::Bench().Run() ? 0 : 1;
  } catch (const std::exception& error) {
    std::cerr << "bench: " << error.what() << '\n';
    return 1;
  }
}
