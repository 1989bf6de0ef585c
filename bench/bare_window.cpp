// The yardstick: an SDL window with a renderer that shows blank paper and does nothing else.

#include <SDL.h>

int main() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("bare", 0, 0, 640, 1010, SDL_WINDOW_RESIZABLE);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
  SDL_SetRenderDrawColor(renderer, 0xf7, 0xf3, 0xea, SDL_ALPHA_OPAQUE);
  SDL_Event event{};
  do {
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
  } while (SDL_WaitEvent(&event) != 0 && event.type != SDL_QUIT);
  SDL_Quit();
}
