#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/picture.h"
#include "platform/resample.h"
#include "platform/viewport.h"
#include "tools/files.h"
#include "tools/process.h"

namespace posiciones {

inline constexpr Colour kWhite{0xff, 0xff, 0xff};

// Returns as soon as `condition` holds. Throws, naming `what`, if it has not within a minute.
void WaitUntil(const std::string& what, const std::function<bool()>& condition);

// An X server of its own, on which the real program is driven with real pointer events. Points are
// layout units of a window that fills the screen.
class Desktop {
 public:
  explicit Desktop(Size pixels = kLayoutAndStrip);
  ~Desktop();

  // `command` may begin with NAME=value settings for the environment.
  std::unique_ptr<Process> Start(std::vector<std::string> command,
                                 const std::filesystem::path& output = {});
  // The command that opens the app over the whole screen, with its notebook in `folder`.
  std::vector<std::string> AppCommand(const std::filesystem::path& folder) const;
  // Starts the app and waits for its menu.
  std::unique_ptr<Process> StartApp(std::vector<std::string> command,
                                    const std::filesystem::path& output = {});

  void Press(Point at);
  void Release();
  void Tap(Point at);

  Colour ColourAt(Point at);
  void WaitForColour(Point at, Colour colour);
  void WaitForMenu();
  Raster Screenshot();
  // How often anything on the screen was painted since the last call.
  int TakeRepaints();

 private:
  struct Connection;

  Viewport viewport_;
  TemporaryFolder scratch_;
  Process server_;
  std::string name_;
  std::unique_ptr<Connection> x_;
};

}  // namespace posiciones
