/*
 * Ties SDL and SDL_ttf objects to std::unique_ptr, with one Deleter whose overloads pick the
 * release call by pointer type. Own turns a raw result into a Handle or, given null, throws
 * through Fail.
 */
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace posiciones::sdl {

struct Deleter {
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};

template <typename T>
using Handle = std::unique_ptr<T, Deleter>;

// SDL_ttf and SDL_image report through SDL's own error text, so this serves their failures too.
[[noreturn]] inline void Fail(const std::string& action) {
  throw std::runtime_error("cannot " + action + ": " + SDL_GetError());
}

// Owns what an SDL call has made. If it made nothing, throws with SDL's reason.
template <typename T>
Handle<T> Own(T* made, const char* action) {
  if (!made) Fail(action);
  return Handle<T>(made);
}

}  // namespace posiciones::sdl
