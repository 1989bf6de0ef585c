/*
 * Runs programs on a virtual X display of their own and plays the user in front of it. The
 * constructor starts Xvfb, learns the display's number from its output and then connects. Pointer
 * events go in through XTest at layout points converted to pixels, and results are read back from
 * the root window, so callers wait for a colour to learn that a program has acted.
 */
#include "tools/desktop.h"

#include <chrono>
#include <csignal>
#include <thread>

#include "tools/landmarks.h"

// Last, since Xlib's macros and names would get in the way of the headers above.
#define Font XlibFont
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#undef Font

namespace posiciones {
namespace {

int Whole(double length) { return static_cast<int>(length); }

std::string Dimensions(Size size) {
  return std::to_string(Whole(size.width)) + 'x' + std::to_string(Whole(size.height));
}

// The server tells its number on a line of its own, once it takes connections.
std::string DisplayName(const std::filesystem::path& server_output) {
  std::string line;
  WaitUntil("Xvfb", [&] {
    // Reaching the end of the file inside a line means that its newline has not arrived, so a
    // half-written number is passed over: 1 is not taken for 12. Other messages of the server fail
    // the test for digits.
    for (std::ifstream lines(server_output); std::getline(lines, line) && !lines.eof();) {
      if (!line.empty() && line.find_first_not_of("0123456789") == std::string::npos) return true;
    }
    return false;
  });
  return ':' + line;
}

}  // namespace

void WaitUntil(const std::string& what, const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  // The condition is tried before the clock, so one that already holds costs no sleep.
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) {
      throw std::runtime_error("gave up waiting for " + what);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
}

struct Desktop::Connection {
  Display* display;
  int damage_event = 0;

  explicit Connection(const std::string& name) : display(XOpenDisplay(name.c_str())) {
    if (!display) throw std::runtime_error("cannot open display " + name);
    int first_error = 0;
    XDamageQueryExtension(display, &damage_event, &first_error);
    // Raw rectangles report each repaint by itself, without waiting for earlier damage to be
    // cleared.
    XDamageCreate(display, XDefaultRootWindow(display), XDamageReportRawRectangles);
  }
  ~Connection() { XCloseDisplay(display); }

  // The area comes in by value with its pixels empty, is filled row by row and is handed back.
  Raster Read(Raster area) const {
    XImage* image = XGetImage(display, XDefaultRootWindow(display), area.left, area.top,
                              static_cast<unsigned>(area.width), static_cast<unsigned>(area.height),
                              XAllPlanes(), ZPixmap);
    for (int y = 0; y < area.height; ++y) {
      for (int x = 0; x < area.width; ++x) {
        // A pixel is 0xRRGGBB at this depth. Shifted and given full opacity, 0x6a4a8c becomes
        // 0x6a4a8cff, which the loop takes apart from the top byte down.
        const unsigned long pixel = XGetPixel(image, x, y) << 8 | 0xff;
        for (const int shift : {24, 16, 8, 0}) {
          area.rgba.push_back(static_cast<std::uint8_t>(pixel >> shift));
        }
      }
    }
    XDestroyImage(image);
    return area;
  }
};

// Each step needs the one before: the server writes its number to the file that the name is read
// from, and the connection needs the name. The depth of 24 bits is what Read() counts on.
Desktop::Desktop(Size pixels)
    : viewport_(pixels),
      server_({"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-nocursor", "-screen", "0",
               Dimensions(pixels) + "x24"},
              scratch_ / "server"),
      name_(DisplayName(scratch_ / "server")),
      x_(std::make_unique<Connection>(name_)) {}

Desktop::~Desktop() {
  // Xlib ends the whole process when it finds its server gone, so the connection closes first.
  x_.reset();
  server_.Kill(SIGTERM);
}

std::unique_ptr<Process> Desktop::Start(std::vector<std::string> command,
                                        const std::filesystem::path& output) {
  // Words that a caller has put before the program's name as NAME=value are read by env too.
  command.insert(command.begin(), {"env", "SDL_VIDEODRIVER=x11", "DISPLAY=" + name_});
  return std::make_unique<Process>(std::move(command), output);
}

std::vector<std::string> Desktop::AppCommand(const std::filesystem::path& folder) const {
  return {POSICIONES_PROGRAM, "--data-dir", folder, "--size", Dimensions(viewport_.pixels())};
}

std::unique_ptr<Process> Desktop::StartApp(std::vector<std::string> command,
                                           const std::filesystem::path& output) {
  // Otherwise the menu of a program that is just closing could pass for that of the new one.
  WaitForColour(kInfo, kBlack);  // An earlier window has gone.
  auto app = Start(std::move(command), output);
  WaitForMenu();
  return app;
}

void Desktop::Press(Point at) {
  const Point pixel = viewport_.ToPixels(at);
  // The pointer has to arrive before the button goes down, as a button event carries no position
  // of its own.
  XTestFakeMotionEvent(x_->display, -1, Whole(pixel.x), Whole(pixel.y), CurrentTime);
  XTestFakeButtonEvent(x_->display, Button1, True, CurrentTime);
  // Returns once the server has handled both events, which says nothing yet about the program.
  XSync(x_->display, False);
}

// Lifts the button wherever the pointer was left by the last press.
void Desktop::Release() {
  XTestFakeButtonEvent(x_->display, Button1, False, CurrentTime);
  XSync(x_->display, False);
}

void Desktop::Tap(Point at) {
  Press(at);
  Release();
}

Colour Desktop::ColourAt(Point at) {
  const Point pixel = viewport_.ToPixels(at);
  const Raster read = x_->Read({Whole(pixel.x), Whole(pixel.y), 1, 1, {}});
  return {read.rgba[0], read.rgba[1], read.rgba[2]};
}

void Desktop::WaitForColour(Point at, Colour colour) {
  WaitUntil("the colour at " + std::to_string(Whole(at.x)) + ", " + std::to_string(Whole(at.y)),
            [&] { return ColourAt(at) == colour; });
}

// The face of the info button is the sign of it.
void Desktop::WaitForMenu() { WaitForColour(kInfo + Point{20, 0}, kWhite); }

Raster Desktop::Screenshot() {
  return x_->Read({0, 0, Whole(viewport_.pixels().width), Whole(viewport_.pixels().height), {}});
}

int Desktop::TakeRepaints() {
  // Brings in the events still on their way, so that the count is complete up to now.
  XSync(x_->display, False);
  int repaints = 0;
  // Checking also removes the event, so the next call counts only later repaints, and it does not
  // block on an empty queue.
  for (XEvent event; XCheckTypedEvent(x_->display, x_->damage_event, &event) != 0;) ++repaints;
  return repaints;
}

}  // namespace posiciones
