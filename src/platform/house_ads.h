#pragma once

#include <cstddef>
#include <optional>
#include <span>

#include "platform/ad_service.h"
#include "platform/picture.h"
#include "platform/touch.h"
#include "platform/viewport.h"

namespace posiciones {

struct HouseAd {
  Image banner;        // 320 x 50 units, with the origin at its top left.
  Image interstitial;  // The origin goes to the display's centre.
};

// An advertising service without a network: it shows the ads it was given, in turn.
class HouseAds : public AdService {
 public:
  HouseAds(const Viewport& viewport, std::span<const HouseAd> ads, Image close_mark)
      : viewport_(viewport), ads_(ads), close_mark_(close_mark) {}

  void Initialise(std::string_view /*unit_id*/) override {}
  void AddBanner(std::string_view unit_id, int kind) override;
  Size BannerSize() const override;
  void MoveBanner(Point top_left) override;
  void LoadInterstitial() override;
  std::string InterstitialStatus() const override;
  void ShowInterstitial() override;

  // While the interstitial shows, the touches are its own and any tap closes it. Tells whether it
  // took them.
  bool TakeTouches(std::span<const Touch> touches);

  void Draw(Picture& picture) const;

 private:
  const Viewport& viewport_;
  std::span<const HouseAd> ads_;
  Image close_mark_;
  std::size_t banners_added_ = 0;
  std::size_t interstitials_loaded_ = 0;
  std::optional<Image> banner_;
  Point banner_offset_;  // In units from the strip's centre, so that it outlasts a resize.
  std::optional<Image> loaded_;
  std::optional<Image> showing_;
  bool pressed_ = false;  // A finger has come down since the interstitial appeared.
};

}  // namespace posiciones
