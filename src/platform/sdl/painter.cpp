/*
 * Draws a picture's items in their order on an SDL renderer, each through the Draw overload for
 * its type. Fitted images and fonts are made for the current scale on first use and kept in maps,
 * while a line of text is rendered and uploaded anew each time it is drawn. Paint compares the
 * scales and drops the caches before it stores the new viewport, because everything below it reads
 * viewport_.
 */
#include "platform/sdl/painter.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "platform/resample.h"

namespace posiciones::sdl {
namespace {

// The stream points into `bytes` without copying, so they must outlive it. For a font that is as
// long as it stays open, since glyphs are read on demand.
SDL_RWops* StreamOf(std::string_view bytes) {
  return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

Handle<SDL_Texture> Upload(SDL_Renderer* renderer, Uint32 format, int width, int height,
                           const void* pixels, int pitch) {
  auto texture = Own(SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STATIC, width, height),
                     "make a texture");
  SDL_UpdateTexture(texture.get(), nullptr, pixels, pitch);
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  return texture;
}

}  // namespace

void Painter::Paint(const Picture& picture, const Viewport& viewport) {
  if (viewport.scale() != viewport_.scale()) DropCaches();
  viewport_ = viewport;
  SetColour(kPaper);
  SDL_RenderClear(renderer_);
  for (const Picture::Item& item : picture.items()) {
    std::visit([this](const auto& thing) { Draw(thing); }, item);
  }
}

void Painter::DropCaches() {
  images_.clear();
  fonts_.clear();
}

void Painter::Draw(const Picture::Fill& fill) {
  // Both corners are rounded, rather than a corner and the size, so fills that share an edge in
  // units share it in pixels, without gap or overlap.
  const SDL_Point from = PixelAt(fill.area.TopLeft());
  const SDL_Point to = PixelAt(fill.area.BottomRight());
  const SDL_Rect area{from.x, from.y, to.x - from.x, to.y - from.y};
  SetColour(fill.colour);
  SDL_RenderFillRect(renderer_, &area);
}

void Painter::Draw(const Picture::Sprite& sprite) {
  Fitted& image = images_[{sprite.image, sprite.frame}];
  // If Fit throws, the entry just made keeps its null texture, and the next draw tries again.
  if (!image.texture) image = Fit(FrameOf(sprite.image, sprite.frame));
  const SDL_Point origin = PixelAt(sprite.origin);
  const SDL_Rect area{origin.x + image.bounds.x, origin.y + image.bounds.y, image.bounds.w,
                      image.bounds.h};
  SDL_RenderCopy(renderer_, image.texture.get(), nullptr, &area);
}

void Painter::Draw(const Picture::Text& text) {
  const SDL_Color colour{text.colour.red, text.colour.green, text.colour.blue, SDL_ALPHA_OPAQUE};
  const Handle<SDL_Surface> line(
      TTF_RenderUTF8_Blended(FontFor(text.font), text.line.c_str(), colour));
  if (!line) return;  // None of its characters has a width.
  const SDL_Point start = PixelAt(text.start);
  // Text is cut at the layout's right edge, not the display's. A start at or beyond that edge
  // gives an empty area and draws nothing. The cut needs no copy, as the surface's own pitch still
  // steps from row to row.
  const int room = PixelAt({kLayout.width, 0}).x - start.x;
  const SDL_Rect area{start.x, start.y - line->h / 2, std::min(line->w, room), line->h};
  if (SDL_RectEmpty(&area) == SDL_TRUE) return;
  const auto texture =
      Upload(renderer_, line->format->format, area.w, area.h, line->pixels, line->pitch);
  SDL_RenderCopy(renderer_, texture.get(), nullptr, &area);
}

Painter::Fitted Painter::Fit(const ImageFrame& frame) {
  auto master = Own(IMG_LoadTyped_RW(StreamOf(frame.png), 1, "PNG"), "read an image");
  // RGBA32 fixes the order of the bytes in memory whatever the machine's endianness, and Resample
  // takes its pixels in that order.
  if (master->format->format != SDL_PIXELFORMAT_RGBA32) {
    master =
        Own(SDL_ConvertSurfaceFormat(master.get(), SDL_PIXELFORMAT_RGBA32, 0), "read an image");
  }
  const std::span rgba(
      static_cast<const std::uint8_t*>(master->pixels),
      static_cast<std::size_t>(master->pitch) * static_cast<std::size_t>(master->h));
  const auto [x, y, width, height] = frame.bounds;
  const double scale = viewport_.scale();
  const Raster raster =
      Resample(rgba, master->w, {x * scale, y * scale, width * scale, height * scale});
  return {Upload(renderer_, SDL_PIXELFORMAT_RGBA32, raster.width, raster.height, raster.rgba.data(),
                 raster.width * 4),
          {raster.left, raster.top, raster.width, raster.height}};
}

TTF_Font* Painter::FontFor(Font font) {
  Handle<TTF_Font>& handle = fonts_[font];
  if (!handle) {
    // A size is in whole points. The resolution carries the scale: at 72 dpi a point is a pixel.
    const Typeface& typeface = TypefaceOf(font);
    // At a scale of 1.5 this is 108 dpi, which makes a size of 20 points 30 pixels. The lower
    // bound keeps a tiny scale from rounding to 0.
    const auto dpi = static_cast<unsigned>(std::max(std::round(72 * viewport_.scale()), 3.0));
    handle =
        Own(TTF_OpenFontDPIRW(StreamOf(typeface.file), 1, typeface.size, dpi, dpi), "read a font");
    TTF_SetFontHinting(handle.get(), TTF_HINTING_LIGHT_SUBPIXEL);
  }
  return handle.get();
}

SDL_Point Painter::PixelAt(Point units) const {
  const Point pixel = viewport_.ToPixels(units);
  return {static_cast<int>(std::lround(pixel.x)), static_cast<int>(std::lround(pixel.y))};
}

void Painter::SetColour(Colour colour) {
  SDL_SetRenderDrawColor(renderer_, colour.red, colour.green, colour.blue, SDL_ALPHA_OPAQUE);
}

}  // namespace posiciones::sdl
