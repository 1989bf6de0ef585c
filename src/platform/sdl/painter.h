#pragma once

#include <map>
#include <utility>

#include "platform/picture.h"
#include "platform/sdl/handles.h"
#include "platform/viewport.h"

namespace posiciones::sdl {

// Turns pictures into pixels. An image is fitted to the display's scale when it is first drawn, and
// from then on copied pixel for pixel.
class Painter {
 public:
  explicit Painter(SDL_Renderer& renderer) : renderer_(&renderer) {}

  void Paint(const Picture& picture, const Viewport& viewport);

  // For when the device has lost the textures, or they no longer fit.
  void DropCaches();

 private:
  struct Fitted {
    Handle<SDL_Texture> texture;
    SDL_Rect bounds;  // Counted from the image's origin.
  };

  void Draw(const Picture::Fill& fill);
  void Draw(const Picture::Sprite& sprite);
  void Draw(const Picture::Text& text);

  Fitted Fit(const ImageFrame& frame);
  TTF_Font* FontFor(Font font);
  SDL_Point PixelAt(Point units) const;
  void SetColour(Colour colour);

  SDL_Renderer* renderer_;
  Viewport viewport_;
  std::map<std::pair<Image, int>, Fitted> images_;
  std::map<Font, Handle<TTF_Font>> fonts_;
};

}  // namespace posiciones::sdl
