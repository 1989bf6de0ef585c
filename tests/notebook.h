#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/app.h"
#include "art/images.h"
#include "tests/scripted_disk.h"
#include "tools/files.h"
#include "tools/landmarks.h"

namespace posiciones {

// The whole app on a folder of its own, driven through real frames.
class Notebook : public ::testing::Test {
 protected:
  Notebook() { Restart(); }

  // Starts anew from the files, on the splash.
  void Launch();
  // Likewise, and waits for the menu.
  void Restart();

  void Frames(int count);
  void Press(Point at, Finger finger = 0) { app_->Queue({Touch::Phase::kDown, finger, at}); }
  void Lift(Point at, Finger finger = 0) { app_->Queue({Touch::Phase::kUp, finger, at}); }
  // A touch shorter than a frame, and then a frame in which to see what came of it.
  void Tap(Point at) { TapTogether({at}); }
  void TapTogether(const std::vector<Point>& points);
  void Type(std::string_view text);

  // From any screen. Pages that have no open slot are entered directly.
  void OpenPage(Instrument instrument, int page);
  void GoTo(Screen screen);

  Screen screen() { return app_->context().runtime.screen(); }
  Globals& globals() { return app_->context().globals; }

  std::vector<Picture::Sprite> Sprites() const;
  bool Shows(Image image) const;
  bool Shows(Image image, Point origin, int frame = 0) const;
  // The screen's one line of text; an empty one if there is none.
  Picture::Text Text() const;

  void Store(std::string_view file, std::string_view text) { WriteBytes(folder_ / file, text); }
  std::string Stored(std::string_view file) const { return ReadBytes(folder_ / file); }
  std::string Stored(std::string_view file, std::string_view section, std::string_view key) const;
  std::vector<std::string> Files() const;

  TemporaryFolder folder_;
  ScriptedDisk disk_;
  std::ostringstream log_;
  Viewport viewport_;
  std::vector<std::string> opened_addresses_;
  std::optional<IniStorage> storage_;
  std::optional<App> app_;
  Picture picture_;
};

}  // namespace posiciones
