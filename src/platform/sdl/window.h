#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/picture.h"
#include "platform/touch.h"
#include "platform/viewport.h"

namespace posiciones::sdl {

// Touches in, pixels out. Whatever fails here throws a std::runtime_error fit to show the user.
class Window {
 public:
  // Without a size the window is as large as fits the desktop.
  Window(const char* title, std::optional<Size> size);
  ~Window();

  // Handles all that has happened since the last call, and gives the touches, in layout units.
  std::vector<Touch> Poll();

  // Repaints only if `picture` differs from the last one, or the window has lost its pixels.
  void Show(const Picture& picture);

  const Viewport& viewport() const;
  bool closed() const;

 private:
  class Impl;
  std::unique_ptr<Impl> impl_;
};

// Hands `address` to the system browser as an argument, and does not wait for it.
void OpenInBrowser(std::string_view address);

// The user's data folder for the app of that name, made if need be.
std::filesystem::path UserDataFolder(const char* name);

}  // namespace posiciones::sdl
