#pragma once

#include <array>

#include "engine/core/Vector.h"
#include "engine/ui/Color.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine::sdl {

// Corners of a quad in output pixels: bottom-left, top-left, top-right, bottom-right (the UI model's order).
using PixelQuad = std::array<Vector2, 4>;

// Draws a texture over a quad. `uvMin`/`uvMax` are texture coordinates (0,0 top-left, 1,1 bottom-right) at the
// quad's top-left and bottom-right corners; beyond 0..1 the texture repeats, drawn as one piece per repeat.
// Whether the quad is an upright rectangle (no turn, no mirror), and which.
bool UprightRect(const PixelQuad& quad, float& x, float& y, float& w, float& h);
// The whole texture into an upright rectangle, tinted; a plain copy, which every renderer does fastest.
void DrawTextureRect(SDL_Renderer* renderer, SDL_Texture* texture, float x, float y, float w, float h, const Color& color);

void DrawTexturedQuad(SDL_Renderer* renderer, SDL_Texture* texture, const PixelQuad& quad, Vector2 uvMin, Vector2 uvMax,
                      const Color& color);

// A solid upright rectangle in the colour.
void FillRect(SDL_Renderer* renderer, float x, float y, float w, float h, const Color& color);
// Triangles as SDL_RenderGeometry draws them.
void DrawGeometry(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices, int count, const int* indices,
                  int indexCount);

// A texture known to have no see-through pixel: drawn untinted in alpha it is copied, not blended, which the
// software renderer does several times faster, to the same pixels.
void MarkOpaque(SDL_Texture* texture);

// Every helper here notes where it drew into the DrawnBounds being recorded.

}  // namespace engine::sdl
