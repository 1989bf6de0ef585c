/*
 * Runs the whole notebook past its banner and interstitial, then the interstitial's control alone
 * against ads that answer by script. The notebook tests touch the screen and look at the last
 * frame's sprites, while the lone control is judged by the frame numbers at which it calls the
 * ads.
 */
#include "app/ad_controls.h"
#include "tests/notebook.h"

namespace posiciones {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST_F(Notebook, OneBannerStaysAtTheBottomCentre) {
  EXPECT_TRUE(Shows(Image::spr_banner_viranel, {160, 960}));
  viewport_ = Viewport({1281, 2020});
  Tap(MenuRow(Instrument::saxo));
  EXPECT_TRUE(Shows(Image::spr_banner_viranel, {160, 960}));

  // The scale is 2, and 2420 - 2020 leaves 400 pixels, half of them above the layout. The strip
  // begins at pixel 2320, so in units at (2320 - 200) / 2 = 1060.
  viewport_ = Viewport({1280, 2420});
  Tap(kBack);
  EXPECT_FALSE(Shows(Image::spr_banner_viranel));
  EXPECT_TRUE(Shows(Image::spr_banner_quessaly, {160, 1060}));
  viewport_ = Viewport({320, 705});
  Frames(1);
  EXPECT_TRUE(Shows(Image::spr_banner_quessaly, {160, 1160}));
}

TEST_F(Notebook, TheInterstitialShowsOnceAndKeepsEveryTouchFromTheApp) {
  Tap(kInfo);
  Press(Link(0), 1);  // Down before it shows.
  Press(kBack, 3);
  Frames(58);
  EXPECT_FALSE(Shows(Image::spr_cerrar));
  Frames(1);
  EXPECT_TRUE(Shows(Image::spr_cerrar));
  // A lift closes nothing if its finger went down before the ad showed.
  Lift(kBack, 3);
  Frames(1);
  EXPECT_TRUE(Shows(Image::spr_cerrar));

  Press(Link(1), 2);  // Down while it shows.
  Tap(Link(2));
  EXPECT_FALSE(Shows(Image::spr_cerrar));
  Lift(Link(0), 1);
  Lift(Link(1), 2);
  Frames(200);
  EXPECT_FALSE(Shows(Image::spr_cerrar));
  EXPECT_THAT(opened_addresses_, IsEmpty());
  Tap(Link(0));
  EXPECT_EQ(opened_addresses_.size(), 1);
}

struct SlowAds : HouseAds {
  using HouseAds::HouseAds;

  std::string InterstitialStatus() const override {
    asked_at.push_back(frame);
    // The lower-case answer must not count, and a fourth question would throw.
    return std::vector{"", "ready", "Ready"}.at(asked_at.size() - 1);
  }
  void LoadInterstitial() override {}
  void ShowInterstitial() override { shown_at.push_back(frame); }

  int frame = 0;
  mutable std::vector<int> asked_at;
  std::vector<int> shown_at;
};

TEST(InterstitialControl, AsksOnceASecondUntilTheAdIsReady) {
  const Viewport viewport;
  SlowAds ads(viewport, {}, Image::spr_cerrar);
  Runtime runtime(nullptr);
  runtime.Create<InterstitialControl>(ads);
  while (++ads.frame < 400) runtime.RunFrame({});
  EXPECT_THAT(ads.asked_at, ElementsAre(60, 120, 180));
  EXPECT_THAT(ads.shown_at, ElementsAre(180));
}

}  // namespace
}  // namespace posiciones
