/*
 * Connects the app to an SDL window: Poll drains SDL's events into touches in layout units, and
 * Show paints a picture and presents it. Both use the same viewport, measured at the start and
 * again when the window changes size or is exposed, so touches land where things are drawn. The
 * last picture shown is remembered, and an event that spoils the window's pixels clears it to
 * force a repaint. Two free functions open the browser and find the data folder.
 */
#include "platform/sdl/window.h"

#include <limits>
#include <string>
#include <utility>

#include "platform/sdl/handles.h"
#include "platform/sdl/painter.h"

namespace posiciones::sdl {
namespace {

constexpr Finger kMouse = std::numeric_limits<Finger>::min();
constexpr int kRoomForTitleBar = 64;

class Libraries {
 public:
  Libraries() {
    // With either of these on, SDL could report one tap both as a finger and as a mouse click, and
    // it would be handled twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");  // The click that raises it is a tap too.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("open the display");
    // Finding no display, SDL falls back on a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* const wanted = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if ((driver == "offscreen" || driver == "dummy") && !(wanted && driver == wanted)) {
      // A constructor that throws never gets its destructor call, so SDL is shut down by hand.
      SDL_Quit();
      throw std::runtime_error("cannot open the display: there is none");
    }
    if (TTF_Init() != 0) Fail("start the font library");
  }
  Libraries(const Libraries&) = delete;
  Libraries& operator=(const Libraries&) = delete;
  ~Libraries() {
    TTF_Quit();
    SDL_Quit();
  }
};

// Borrows the scale rule of Viewport. With 1920 by 1074 usable, 1010 rows are left below the title
// bar's room, the scale is the lesser of 1920/640 and 1010/1010, which is 1, and the window
// becomes 640 by 1010. If SDL cannot tell the bounds, the size is that of scale 1.
Size LargestThatFitsTheDesktop() {
  SDL_Rect desktop{};
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return kLayoutAndStrip;
  const double scale =
      Viewport({static_cast<double>(desktop.w), static_cast<double>(desktop.h - kRoomForTitleBar)})
          .scale();
  return {kLayoutAndStrip.width * scale, kLayoutAndStrip.height * scale};
}

Handle<SDL_Window> OpenWindow(const char* title, Size size) {
  return Own(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              static_cast<int>(size.width), static_cast<int>(size.height),
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
             "open a window");
}

}  // namespace

class Window::Impl {
 public:
  Impl(const char* title, std::optional<Size> size)
      : window_(OpenWindow(title, size ? *size : LargestThatFitsTheDesktop())),
        renderer_(Own(SDL_CreateRenderer(window_.get(), -1, 0), "draw in the window")),
        painter_(*renderer_) {
    Measure();
  }

  std::vector<Touch> Poll() {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) OnEvent(event);
    return std::exchange(touches_, {});
  }

  void Show(const Picture& picture) {
    // An empty shown_ equals no picture, so the first call paints, and so does the first one after
    // a reset.
    if (picture == shown_) return;
    painter_.Paint(picture, viewport_);
    SDL_RenderPresent(renderer_.get());
    shown_ = picture;
  }

  const Viewport& viewport() const { return viewport_; }
  bool closed() const { return closed_; }

 private:
  void OnEvent(const SDL_Event& event) {
    switch (event.type) {
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) OnMouse(event.button);
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERUP:
        OnFinger(event.tfinger);
        break;
      case SDL_WINDOWEVENT:
        OnWindowEvent(event.window);
        break;
      case SDL_RENDER_DEVICE_RESET:
        painter_.DropCaches();
        shown_.reset();
        break;
      case SDL_QUIT:
        closed_ = true;
        break;
      default:
        break;
    }
  }

  void OnWindowEvent(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.event == SDL_WINDOWEVENT_EXPOSED) {
      Measure();
      shown_.reset();
    } else if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) {
      // Without this, a press whose release goes to another window would stay down.
      touches_.push_back({Touch::Phase::kCancel});
    }
  }

  // The mouse counts in the desktop's points, which may be several pixels each.
  void OnMouse(const SDL_MouseButtonEvent& event) {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    const Point point{static_cast<double>(event.x), static_cast<double>(event.y)};
    // Where a window 640 points wide has 1280 pixels, a click at x = 100 lands on pixel 200. The
    // ratio of the widths serves both axes.
    AddTouch(event.type == SDL_MOUSEBUTTONDOWN, kMouse, point * (viewport_.pixels().width / width));
  }

  // A finger counts in fractions of the window.
  void OnFinger(const SDL_TouchFingerEvent& event) {
    const auto [width, height] = viewport_.pixels();
    AddTouch(event.type == SDL_FINGERDOWN, event.fingerId, {event.x * width, event.y * height});
  }

  void AddTouch(bool down, Finger finger, Point pixel) {
    touches_.push_back(
        {down ? Touch::Phase::kDown : Touch::Phase::kUp, finger, viewport_.ToUnits(pixel)});
  }

  void Measure() {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    // An output without area leaves the last viewport in place, since a scale of 0 would make
    // ToUnits divide by zero.
    if (width > 0 && height > 0) {
      viewport_ = Viewport({static_cast<double>(width), static_cast<double>(height)});
    }
  }

  // The order matters: the libraries must be up before the window is made and outlast it, and the
  // painter must free its textures before the renderer goes.
  Libraries libraries_;
  Handle<SDL_Window> window_;
  Handle<SDL_Renderer> renderer_;
  Painter painter_;
  Viewport viewport_;
  std::optional<Picture> shown_;
  std::vector<Touch> touches_;
  bool closed_ = false;
};

Window::Window(const char* title, std::optional<Size> size)
    : impl_(std::make_unique<Impl>(title, size)) {}
Window::~Window() = default;

std::vector<Touch> Window::Poll() { return impl_->Poll(); }
void Window::Show(const Picture& picture) { impl_->Show(picture); }
const Viewport& Window::viewport() const { return impl_->viewport(); }
bool Window::closed() const { return impl_->closed(); }

// The copy supplies the terminating null that a string_view does not promise.
void OpenInBrowser(std::string_view address) { SDL_OpenURL(std::string(address).c_str()); }

std::filesystem::path UserDataFolder(const char* name) {
  // SDL hands over the path's memory, which SDL_free releases once the returned path has copied
  // it.
  const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath("", name), SDL_free);
  if (!path) Fail("make the data folder");
  return path.get();
}

}  // namespace posiciones::sdl
