#pragma once

#include "platform/ad_service.h"
#include "platform/control.h"

namespace posiciones {

// Adds the banner, at the bottom centre of a display of `pixels`.
class BannerControl : public Control {
 public:
  BannerControl(AdService& ads, Size pixels);
};

// Loads an interstitial, asks once a second whether it is ready, and shows it once.
class InterstitialControl : public Control {
 public:
  explicit InterstitialControl(AdService& ads);

 private:
  void OnTimer(std::size_t timer) override;

  AdService& ads_;
};

}  // namespace posiciones
