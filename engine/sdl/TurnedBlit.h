#pragma once

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine::sdl {

// Turned pictures drawn into the window's own pixels (software renderer): what SDL's textured triangles draw,
// pixel for pixel — the same edges, the same texel for each pixel and the same blend — but a row at a time,
// where SDL works out every pixel with two divisions and a generic pixel format (15-20 ms for a card's layer
// sliding away turned at 1080). Where SDL's 32-bit sums overflow (a large picture turned large) it reads far
// outside the picture; here the sums are whole. Only for triangles of one colour from a picture Draw can
// blend, once a sample drawn both ways agreed; anything else is left to SDL.
class TurnedBlit {
 public:
  // Draws the triangles as SDL_RenderGeometry would draw them; false leaves them to SDL.
  static bool Draw(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices, int count, const int* indices,
                   int indexCount);

  // The triangles' texels themselves on a clear `width`×`height` picture, as SDL copies them (white, no blend)
  // into a texture of the picture's format; null when that is left to SDL.
  static SDL_Surface* Copy(SDL_Texture* texture, const SDL_Vertex* vertices, int count, const int* indices, int indexCount,
                           int width, int height);

  // Whether SDL's triangles on this machine give what Draw gives (checked once, on a sample).
  static bool MatchesSdl();

  // Pixels Draw has drawn since the program started.
  [[nodiscard]] static long long DrawnPixels();
};

}  // namespace engine::sdl
