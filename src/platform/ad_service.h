#pragma once

#include <string>
#include <string_view>

#include "platform/geometry.h"

namespace posiciones {

// What the app asks of an advertising service. Lengths are the display's own pixels.
class AdService {
 public:
  // The status of an interstitial that can be shown.
  static constexpr std::string_view kReady = "Ready";

  virtual ~AdService() = default;

  virtual void Initialise(std::string_view unit_id) = 0;

  // The banner stays on every later screen. Adding one again replaces it.
  virtual void AddBanner(std::string_view unit_id, int kind) = 0;
  virtual Size BannerSize() const = 0;
  virtual void MoveBanner(Point top_left) = 0;

  virtual void LoadInterstitial() = 0;
  virtual std::string InterstitialStatus() const = 0;
  virtual void ShowInterstitial() = 0;
};

}  // namespace posiciones
