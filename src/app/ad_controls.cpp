/*
 * Both controls work on the ad service they are handed and initialise it before asking it for an
 * ad.
 */
#include "app/ad_controls.h"

#include "app/settings.h"
#include "platform/runtime.h"

namespace posiciones {
namespace {

constexpr int kBannerKind = 1;

}  // namespace

BannerControl::BannerControl(AdService& ads, Size pixels) {
  ads.Initialise(BANNER_ID);
  ads.AddBanner(BANNER_ID, kBannerKind);
  const Size banner = ads.BannerSize();
  // A 320 by 50 banner on 640 by 1010 pixels goes to 160, 960.
  ads.MoveBanner({pixels.width / 2 - banner.width / 2, pixels.height - banner.height});
}

InterstitialControl::InterstitialControl(AdService& ads) : ads_(ads) {
  ads.Initialise(INTER_ID);
  ads.LoadInterstitial();
  SetTimer(0, kFramesPerSecond);
}

void InterstitialControl::OnTimer(std::size_t timer) {
  if (ads_.InterstitialStatus() == AdService::kReady) {
    ads_.ShowInterstitial();
  } else {
    // Sets the timer again until the ad is ready; after showing, none is set.
    SetTimer(timer, kFramesPerSecond);
  }
}

}  // namespace posiciones
