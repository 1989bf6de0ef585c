/*
 * Turns queued touches into a picture, frame by frame. The ads see the touches first, the
 * runtime's controls get what is left, and the ads and the save warning are drawn over the result.
 */
#include "app/app.h"

#include <utility>

#include "art/images.h"

namespace posiciones {
namespace {

constexpr HouseAd kHouseAds[] = {
    {Image::spr_banner_viranel, Image::spr_anuncio_viranel},
    {Image::spr_banner_quessaly, Image::spr_anuncio_quessaly},
    {Image::spr_banner_drometh, Image::spr_anuncio_drometh},
    {Image::spr_banner_sallowin, Image::spr_anuncio_sallowin},
};

constexpr Colour kAlarm{0xb3, 0x26, 0x1e};

}  // namespace

App::App(IniStorage& files, const Viewport& viewport, Browser browser)
    : viewport_(viewport),
      browser_(std::move(browser)),
      ads_(viewport, kHouseAds, Image::spr_cerrar),
      runtime_([this](Screen screen) { Populate(screen); }),
      context_{runtime_, files} {
  // Comes last, when the context and the ads that Populate hands to the controls exist.
  runtime_.Start();
}

Picture App::RunFrame() {
  std::vector<Touch> touches = touches_.TakeFrame();
  // When the ads take the touches, the controls get a single cancel in their place.
  if (ads_.TakeTouches(touches)) touches.assign(1, {Touch::Phase::kCancel});

  Picture picture = runtime_.RunFrame(touches);
  ads_.Draw(picture);
  if (!context_.files.AllSaved()) {
    picture.DrawFill(viewport_.Strip(), kAlarm);
    picture.DrawImage(Image::spr_sin_guardar, viewport_.Strip().Centre());
  }
  return picture;
}

// Stops early if a waiting touch ends the app.
bool App::Finish() {
  while (!ended() && !touches_.empty()) RunFrame();
  context_.files.SaveChanges();
  return context_.files.AllSaved();
}

}  // namespace posiciones
