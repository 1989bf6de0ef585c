/*
 * Reads the command line, makes the data folder and runs the app in a window until the app ends or
 * the window closes. The options are parsed first, so a bad one makes no folder and opens no
 * window. Each turn of the loop hands the waiting touches to the app, runs the frames that are due
 * and shows the last picture. The exit status is 0 on success, 2 for a bad option and 1 for other
 * failures, unsaved entries among them.
 */
#include <charconv>
#include <filesystem>
#include <iostream>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>

#include "app/app.h"
#include "platform/frame_clock.h"
#include "platform/sdl/window.h"

namespace posiciones {
namespace {

constexpr std::string_view kHelp = R"(Usage: posiciones [OPTION]...
A notebook of woodwind fingerings.

  --data-dir DIR  keep the notebook in DIR (default: your data folder for "posiciones")
  --size WxH      open a window of W by H pixels (default: as large as fits the desktop)
  --help          show this text
)";

constexpr int kLongestSide = 8192;

struct Options {
  std::optional<std::filesystem::path> data_dir;
  std::optional<Size> size;
  bool help = false;
};

struct BadOption : std::runtime_error {
  using std::runtime_error::runtime_error;
};

std::optional<double> ParseSide(std::string_view digits) {
  int side = 0;
  const char* const end = digits.data() + digits.size();
  // The whole text must be a number, so 80a fails here. Empty text and a number too big for int
  // get through with side still 0, which the range check refuses.
  if (std::from_chars(digits.data(), end, side).ptr != end) return std::nullopt;
  if (side < 1 || side > kLongestSide) return std::nullopt;
  return side;
}

Size ParseSize(std::string_view text) {
  if (const std::size_t x = text.find('x'); x != std::string_view::npos) {
    const std::optional<double> width = ParseSide(text.substr(0, x));
    const std::optional<double> height = ParseSide(text.substr(x + 1));
    if (width && height) return {*width, *height};
  }
  throw BadOption("--size takes WxH, each from 1 to " + std::to_string(kLongestSide));
}

Options ParseOptions(std::span<char*> arguments) {
  Options options;
  // Element 0 is the program's name. A repeated option replaces the earlier value, and --help
  // doesn't stop the checking of what follows.
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    const std::string option = arguments[i];
    const auto value = [&] {
      // Moving i here also makes the loop skip the value.
      if (++i == arguments.size() || *arguments[i] == '\0') {
        throw BadOption(option + " needs a value");
      }
      return arguments[i];
    };
    if (option == "--data-dir") {
      options.data_dir = value();
    } else if (option == "--size") {
      options.size = ParseSize(value());
    } else if (option == "--help") {
      options.help = true;
    } else {
      throw BadOption("unknown option '" + option + "'");
    }
  }
  return options;
}

std::filesystem::path MakeDataFolder(const Options& options) {
  auto folder = options.data_dir ? *options.data_dir : sdl::UserDataFolder("posiciones");
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) throw std::system_error(error, "cannot make the data folder " + folder.string());
  return folder;
}

// Tells whether all that the user entered is on the disk.
bool Run(const Options& options) {
  // The order matters: files is given disk and app is given files, and locals are destroyed last
  // to first.
  Disk disk;
  IniStorage files(disk, MakeDataFolder(options), std::cerr);
  sdl::Window window("Posiciones", options.size);
  App app(files, window.viewport(), sdl::OpenInBrowser);

  FrameClock clock;
  while (!app.ended() && !window.closed()) {
    int frames = clock.WaitForFrames();
    for (const Touch& touch : window.Poll()) app.Queue(touch);
    // One frame runs in each turn, then the rest: with 3 due, two more follow and only the third
    // picture is shown.
    Picture picture = app.RunFrame();
    while (--frames > 0 && !app.ended()) picture = app.RunFrame();
    window.Show(picture);
  }
  return app.Finish();
}

}  // namespace
}  // namespace posiciones

int main(int argc, char* argv[]) {
  try {
    const auto options = posiciones::ParseOptions({argv, argv + argc});
    if (options.help) {
      std::cout << posiciones::kHelp;
      return 0;
    }
    return posiciones::Run(options) ? 0 : 1;
  } catch (const posiciones::BadOption& error) {
    // BadOption is a std::exception too, so its handler must come first to give status 2.
    std::cerr << "posiciones: " << error.what() << " (see --help)\n";
    return 2;
  } catch (const std::exception& error) {
    std::cerr << "posiciones: " << error.what() << '\n';
    return 1;
  }
}
