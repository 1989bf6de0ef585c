// Taps through the real program and saves a picture of every kind of screen.
//
//   screenshots FOLDER WIDTH HEIGHT

#include <png.h>

#include <chrono>
#include <iostream>

#include "tools/desktop.h"
#include "tools/landmarks.h"

namespace posiciones {
namespace {

// The rows count from 1, as NoteRow and NumberRow expect. `keys` are tapped in order, and a point
// listed twice is tapped twice.
struct Fingering {
  Instrument instrument;
  const char* name;
  int note_row;
  int number_row;
  std::vector<Point> keys;
};

// Goes through the app in a single run. Each picture starts from the screen that the taps before
// it left, so a step that is added, dropped or moved changes what later taps hit.
class Tour {
 public:
  Tour(std::filesystem::path folder, Size pixels) : folder_(std::move(folder)), desktop_(pixels) {}

  void Run() {
    // Start rather than StartApp, which would return only once the menu is up, too late for the
    // splash screen. `app` must live until the end of Run, since its destructor kills the program.
    const auto app = desktop_.Start(desktop_.AppCommand(notebook_.path()));
    desktop_.WaitForColour(kInfo, kPaper);
    // Save takes the picture at once, where Shoot would first wait for half a second of stillness.
    Save("splash");
    desktop_.WaitForMenu();
    Shoot("menu", {kFlag});
    Shoot("menu-english", {kEnglishFlag});

    const Fingering fingerings[] = {
        {Instrument::clarinet,
         "clarinet",
         2,
         5,
         {{116, 220}, {116, 302}, {205, 268}, {205, 372}, {205, 462}}},
        {Instrument::flauta,
         "flute",
         3,
         5,
         {{44, 250}, {134, 214}, {134, 305}, {134, 394}, {134, 720}, {134, 825}}},
        {Instrument::oboe, "oboe", 3, 4, {{230, 190}, {230, 322}, {230, 418}, {230, 550}}},
        {Instrument::saxo,
         "saxophone",
         1,
         5,
         {{73, 206}, {164, 198}, {164, 342}, {164, 438}, {260, 492}}},
        {Instrument::basson,
         "bassoon",
         2,
         3,
         {{330, 200}, {330, 200}, {330, 294}, {330, 388}, {150, 416}, {270, 152}}},
    };
    for (const Fingering& fingering : fingerings) {
      Tap({MenuRow(fingering.instrument), Slot(0), kNoteField, NoteRow(fingering.note_row),
           kNumberField, NumberRow(fingering.number_row)});
      Shoot(fingering.name, fingering.keys);
      Shoot(std::string(fingering.name) + "-slots", {kBack});
      // With the kBack before the "-slots" picture, this is the second step back, so that the next
      // round can begin with a MenuRow.
      Tap({kBack});
    }

    Shoot("lists", {MenuRow(Instrument::oboe), Slot(0), kNoteField, kNumberField});
    Tap({kNumberField, kObservations, MarkBox(0), MarkBox(3), kNoteButton});
    for (const char character : std::string_view("SOFT REED, SLOW AI"))
      Tap({KeyboardKey(character)});
    // The key is held down while the picture is taken, hence the empty list of taps.
    desktop_.Press(KeyboardKey('R'));
    Shoot("keyboard", {});
    desktop_.Release();
    Shoot("observations", {kSave});

    Tap({kBack, kBack, kBack, kInfo});
    // A still picture alone wouldn't show that the new screen has come, so a known colour is
    // awaited first.
    desktop_.WaitForColour({10, 500}, kInk);
    Shoot("interstitial", {});
    Shoot("info", {kInfo});

    // Takes the folder away from under the running app, so that the next change has nowhere to be
    // saved. It comes last because the notebook is gone for good.
    std::filesystem::remove_all(notebook_.path());
    Shoot("not-saved",
          {kBack, MenuRow(Instrument::flauta), Slot(1), kFingerHole[Instrument::flauta]});
  }

 private:
  void Tap(const std::vector<Point>& points) {
    for (const Point point : points) desktop_.Tap(point);
  }

  // Taps, lets the picture come to rest, and saves it.
  void Shoot(const std::string& name, const std::vector<Point>& taps) {
    using Clock = std::chrono::steady_clock;
    Tap(taps);
    // Counts from the last tap, and each repaint starts the half second again: if the last one is
    // seen at 300 ms, the wait ends just after 800 ms.
    auto last_repaint = Clock::now();
    WaitUntil("a still picture", [&] {
      if (desktop_.TakeRepaints() > 0) last_repaint = Clock::now();
      return Clock::now() - last_repaint > std::chrono::milliseconds(500);
    });
    Save(name);
  }

  void Save(const std::string& name) {
    const Raster screen = desktop_.Screenshot();
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.format = PNG_FORMAT_RGBA;
    image.width = static_cast<png_uint_32>(screen.width);
    image.height = static_cast<png_uint_32>(screen.height);
    const std::filesystem::path path = folder_ / (name + ".png");
    // The row stride of 0 tells libpng that the rows follow each other without padding.
    if (png_image_write_to_file(&image, path.c_str(), 0, screen.rgba.data(), 0, nullptr) == 0) {
      throw std::runtime_error(path.string() + ": " + image.message);
    }
  }

  std::filesystem::path folder_;
  TemporaryFolder notebook_;
  Desktop desktop_;
};

}  // namespace
}  // namespace posiciones

int main(int argc, char* argv[]) {
  try {
    if (argc != 4) throw std::runtime_error("usage: screenshots FOLDER WIDTH HEIGHT");
    std::filesystem::create_directories(argv[1]);
    // std::stod throws on text that isn't a number, and the handler below reports it.
    posiciones::Tour(argv[1], {std::stod(argv[2]), std::stod(argv[3])}).Run();
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "screenshots: " << error.what() << '\n';
    return 1;
  }
}
