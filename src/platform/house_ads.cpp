/*
 * Shows the given ads in rotation, with one count for banners and another for interstitials. An
 * interstitial is first loaded, then moves to showing, which empties the loaded place, and a tap
 * ends it. While it shows, it takes the touches and is drawn instead of the banner.
 */
#include "platform/house_ads.h"

#include <utility>

namespace posiciones {
namespace {

constexpr double kBannerWidth = 320;
constexpr Point kCloseMarkInset{54, 54};

}  // namespace

void HouseAds::AddBanner(std::string_view /*unit_id*/, int /*kind*/) {
  // Three calls with two ads pick 0, 1 and 0. `ads_` must not be empty, or the remainder would
  // divide by zero.
  banner_ = ads_[banners_added_++ % ads_.size()].banner;
}

Size HouseAds::BannerSize() const {
  return {kBannerWidth * viewport_.scale(), kStripHeight * viewport_.scale()};
}

void HouseAds::MoveBanner(Point top_left) {
  banner_offset_ = viewport_.ToUnits(top_left) - viewport_.Strip().Centre();
}

void HouseAds::LoadInterstitial() {
  loaded_ = ads_[interstitials_loaded_++ % ads_.size()].interstitial;
}

std::string HouseAds::InterstitialStatus() const {
  return std::string(loaded_ ? kReady : "Not loaded");
}

void HouseAds::ShowInterstitial() {
  if (loaded_) showing_ = std::exchange(loaded_, std::nullopt);
  pressed_ = false;
}

bool HouseAds::TakeTouches(std::span<const Touch> touches) {
  if (!showing_) return false;
  for (const Touch& touch : touches) {
    if (touch.phase == Touch::Phase::kDown) pressed_ = true;
    // Lifting a finger that was already down when the interstitial appeared doesn't close it.
    if (touch.phase == Touch::Phase::kUp && pressed_) showing_.reset();
  }
  // Also true for the touches that have just closed it.
  return true;
}

void HouseAds::Draw(Picture& picture) const {
  if (showing_) {
    const Rect display = viewport_.Display();
    picture.DrawFill(display, kInk);
    picture.DrawImage(*showing_, display.Centre());
    picture.DrawImage(close_mark_,
                      {display.BottomRight().x - kCloseMarkInset.x, display.y + kCloseMarkInset.y});
  } else if (banner_) {
    picture.DrawFill(viewport_.Strip(), kInk);
    picture.DrawImage(*banner_, viewport_.Strip().Centre() + banner_offset_);
  }
}

}  // namespace posiciones
