/*
 * Checks the way from layout units to pixels, the scaling of images, and a real SDL window that
 * runs in memory. The window tests push events into SDL's queue, let the window poll them, and
 * then look at its surface or at the touches it returns.
 */
#include <SDL.h>
#include <gmock/gmock.h>

#include "platform/resample.h"
#include "platform/sdl/window.h"
#include "platform/viewport.h"

namespace posiciones {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(Viewport, CentresTheLayoutOverAStripOnTheLowerEdge) {
  // The scale is 1280 / 640 = 2, so the layout and its strip of 50 units take 2020 pixels and 200
  // stay free above.
  const Viewport tall({1280, 2420});
  EXPECT_EQ(tall.ToPixels({0, 0}), (Point{0, 200}));
  EXPECT_EQ(tall.ToPixels(tall.Strip().TopLeft()), (Point{0, 2320}));
  const Viewport wide({1000, 505});
  EXPECT_EQ(wide.ToUnits({340, 0}), (Point{0, 0}));
  // At a scale of 0.5 the 340 free pixels on the left are 680 units, and the strip spans the full
  // 1000 pixels, or 2000 units.
  EXPECT_EQ(wide.Strip(), (Rect{-680, 960, 2000, 50}));
}

TEST(Resample, AveragesByAreaAndDoesNotDarkenEdges) {
  const std::uint8_t red_blue_clear_clear[] = {255, 0, 0, 255, 0, 0, 255, 255,
                                               0,   0, 0, 0,   0, 0, 0,   0};
  // Colour is weighted by alpha: two opaque pixels of four give an alpha of 128, and red stays at
  // 255 / 2 rather than falling to 255 / 4.
  EXPECT_THAT(Resample(red_blue_clear_clear, 4, {0, 0, 1, 1}).rgba, ElementsAre(128, 0, 128, 128));
  // Each source pixel is half a pixel wide here, so red half fills pixel -1, blue half fills pixel
  // 0, and the clear ones fill pixel 1.
  const Raster between = Resample(red_blue_clear_clear, 4, {-0.5, 0, 2, 1});
  EXPECT_EQ(between.left, -1);
  EXPECT_THAT(between.rgba, ElementsAre(255, 0, 0, 128, 0, 0, 255, 128, 0, 0, 0, 0));
}

// A window in memory, whose events and pixels the test can reach.
class WindowTest : public ::testing::Test {
 protected:
  static sdl::Window Open() {
    // The hints must be set before the window is made, as SDL chooses its drivers then.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);
    return {"test", Size{320, 505}};
  }

  static void Send(SDL_WindowEventID what) {
    SDL_Event event{};
    event.window.type = SDL_WINDOWEVENT;
    event.window.event = static_cast<Uint8>(what);
    SDL_PushEvent(&event);
  }

  sdl::Window window_ = Open();
};

TEST_F(WindowTest, RepaintsOnlyForAnotherPictureOrSizeOrWhenExposed) {
  SDL_Window* const native = SDL_GetWindowFromID(1);
  const auto repaints = [&](const Picture& picture) {
    window_.Poll();
    // Blackens the surface after polling, so a corner that is no longer 0 was painted by Show. The
    // surface is fetched anew each time because a resize makes the old one invalid.
    SDL_FillRect(SDL_GetWindowSurface(native), nullptr, 0);
    window_.Show(picture);
    return *static_cast<Uint32*>(SDL_GetWindowSurface(native)->pixels) != 0;
  };
  Picture picture;
  EXPECT_TRUE(repaints(picture));
  EXPECT_FALSE(repaints(picture));
  picture.DrawText("A", {100, 100}, Font::font1, kBlack);
  EXPECT_TRUE(repaints(picture));
  Send(SDL_WINDOWEVENT_EXPOSED);
  EXPECT_TRUE(repaints(picture));
  SDL_SetWindowSize(native, 640, 1200);
  EXPECT_TRUE(repaints(picture));
  EXPECT_EQ(window_.viewport().pixels(), (Size{640, 1200}));
}

// Xvfb has no touch screen, so the fingers are handed to SDL as events.
TEST_F(WindowTest, MakesTouchesOfFingersAndCancelsThemWhenItLosesFocus) {
  EXPECT_THAT(window_.Poll(), IsEmpty());

  const auto finger = [](Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event event{};
    // Finger positions run from 0 to 1 across the window, so 0.25 becomes 160 of the 640 units.
    event.tfinger = {type, 0, 1, id, x, y, 0, 0, 1, 0};
    SDL_PushEvent(&event);
  };
  finger(SDL_FINGERDOWN, 4, 0.5, 0.5);
  finger(SDL_FINGERDOWN, 9, 0.25, 0);
  finger(SDL_FINGERUP, 4, 1, 1);
  Send(SDL_WINDOWEVENT_FOCUS_LOST);

  EXPECT_THAT(window_.Poll(),
              ElementsAre(Touch{Touch::Phase::kDown, 4, {320, 505}},
                          Touch{Touch::Phase::kDown, 9, {160, 0}},
                          Touch{Touch::Phase::kUp, 4, {640, 1010}}, Touch{Touch::Phase::kCancel}));
}

}  // namespace
}  // namespace posiciones
