/*
 * Loads what the later screens need and then moves on by itself. The loading runs in a
 * constructor, so it is complete before the timer control is even created.
 */
#include "app/splash.h"

#include "art/images.h"
#include "boards/loaders.h"
#include "storage/language_setting.h"

namespace posiciones {
namespace {

constexpr int kSplashFrames = 48;

class Inicializar_Vbles : public Control {
 public:
  explicit Inicializar_Vbles(Context& app) {
    carga_vble_basson(app);
    carga_vble_clarinet(app);
    carga_vble_flauta(app);
    carga_vble_saxo(app);
    carga_vble_oboe(app);
    app.globals.desplegable_notas = false;
    // Needs no screen of its own to be ready: the menu's rows and flag read idioma when they draw
    // or run.
    app.globals.idioma = ReadLanguage(app.files);
  }
};

class SplashTimer : public Control {
 public:
  // Set once and not renewed, so the screen changes a single time, after 48 frames.
  explicit SplashTimer(Runtime& runtime) : runtime_(runtime) { SetTimer(0, kSplashFrames); }

 private:
  void OnTimer(std::size_t /*timer*/) override { runtime_.GoToNext(); }

  Runtime& runtime_;
};

}  // namespace

void AddSplash(Context& app) {
  app.runtime.Create<Inicializar_Vbles>(app);
  app.runtime.Create<SplashTimer>(app.runtime);
  for (const Image image : {Image::spr_portada_marca, Image::spr_portada_nombre}) {
    app.runtime.Create<Control>(Point{320, 500}, image);
  }
}

}  // namespace posiciones
