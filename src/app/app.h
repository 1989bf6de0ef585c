#pragma once

#include "common/context.h"
#include "platform/browser.h"
#include "platform/house_ads.h"
#include "platform/ini_storage.h"
#include "platform/picture.h"
#include "platform/runtime.h"
#include "platform/touch.h"
#include "platform/viewport.h"

namespace posiciones {

// The whole app without its window: touches go in, pictures come out.
class App {
 public:
  // Starts on the splash. `viewport` is the display's, and may change between frames.
  App(IniStorage& files, const Viewport& viewport, Browser browser);
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  void Queue(const Touch& touch) { touches_.Push(touch); }
  Picture RunFrame();

  // The exit button was tapped.
  bool ended() const { return runtime_.ended(); }

  // Acts on the touches that still wait, and tries once more to save what could not be saved.
  // Tells whether everything is on the disk.
  bool Finish();

  Context& context() { return context_; }

 private:
  // The screen table: what stands on each screen, back to front.
  void Populate(Screen screen);

  const Viewport& viewport_;
  Browser browser_;
  HouseAds ads_;
  TouchQueue touches_;
  Runtime runtime_;
  Context context_;
};

}  // namespace posiciones
