/*
 * Draws rectangles and quads given in output pixels, preferring the project's own blitters and
 * falling back to SDL when they decline. Upright rectangles go straight to a copy or fill, while
 * textured quads are cut at texture repeats and sent as triangles through DrawGeometry. Each
 * drawing path reports its bounds to DrawnBounds before it draws, whichever route then paints the
 * pixels. A texture has to pass through MarkOpaque before DrawTextureRect will copy it without
 * blending.
 */
#include "engine/sdl/QuadDrawing.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <SDL.h>

#include "engine/sdl/DrawnBounds.h"
#include "engine/sdl/SoftBlit.h"
#include "engine/sdl/TurnedBlit.h"

namespace engine::sdl {

namespace {

// The user data of an opaque texture points here.
const char kOpaque = 0;

constexpr int kMaxRepeats = 16;  // per axis; a runaway tiling must not turn into thousands of draw calls

Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// A point of the quad at fractions (s across, t down) of its sides.
Vector2 At(const PixelQuad& q, float s, float t) {
  // Corners run bottom-left, top-left, top-right, bottom-right, so t = 0 is the top side.
  // Interpolating along both sides first also handles turned and skewed quads.
  const Vector2 top = q[1] + (q[2] - q[1]) * s;
  const Vector2 bottom = q[0] + (q[3] - q[0]) * s;
  return top + (bottom - top) * t;
}

// The pieces [from, to] falls into at whole numbers, each with its own 0..1 texture span.
struct Piece {
  float from, to;  // fractions of the quad
  float uvFrom, uvTo;
};
std::vector<Piece> Split(float uvMin, float uvMax) {
  std::vector<Piece> pieces;
  const float span = uvMax - uvMin;
  // A constant coordinate gives one piece over the whole side; dividing by this span below would
  // blow up.
  if (std::fabs(span) < 1e-6f) return {{0.0f, 1.0f, uvMin - std::floor(uvMin), uvMin - std::floor(uvMin)}};
  const float lo = std::min(uvMin, uvMax), hi = std::max(uvMin, uvMax);
  // Floor, not truncation, so a start of -0.25 belongs to cell -1 and reads the texture at 0.75.
  float cell = std::floor(lo);
  for (int n = 0; cell < hi && n < kMaxRepeats; ++n, cell += 1.0f) {
    const float a = std::max(lo, cell), b = std::min(hi, cell + 1.0f);
    // Rounding can leave a sliver at a cell edge, which would only add an invisible quad.
    if (b - a < 1e-6f) continue;
    const float fa = (a - uvMin) / span, fb = (b - uvMin) / span;
    pieces.push_back({fa, fb, a - cell, b - cell});
  }
  for (Piece& p : pieces)
    if (p.from > p.to) {
      // A mirrored range has a negative span, so its fractions come out reversed: 1 to 0 gives
      // from = 1, to = 0 with texture 0..1. Swapping both pairs makes it 0 to 1 with texture 1..0,
      // still mirrored.
      std::swap(p.from, p.to);
      std::swap(p.uvFrom, p.uvTo);
    }
  return pieces;
}

}  // namespace

// The outputs are written only on success. Mirrored, upside-down and zero-sized quads are refused,
// so w and h are positive whenever this returns true.
bool UprightRect(const PixelQuad& q, float& x, float& y, float& w, float& h) {
  constexpr float kEps = 0.01f;
  const bool upright = std::fabs(q[0].x - q[1].x) < kEps && std::fabs(q[2].x - q[3].x) < kEps &&
                       std::fabs(q[1].y - q[2].y) < kEps && std::fabs(q[0].y - q[3].y) < kEps;
  if (!upright || q[2].x <= q[1].x || q[0].y <= q[1].y) return false;
  x = q[1].x;
  y = q[1].y;
  w = q[2].x - q[1].x;
  h = q[0].y - q[1].y;
  return true;
}

void MarkOpaque(SDL_Texture* texture) {
  // The address is the mark, not the value behind it, so nothing needs freeing. It occupies the
  // texture's single user data slot, which other code must therefore leave alone.
  if (texture != nullptr) SDL_SetTextureUserData(texture, const_cast<char*>(&kOpaque));
}

void DrawTextureRect(SDL_Renderer* renderer, SDL_Texture* texture, float x, float y, float w, float h, const Color& color) {
  const Uint8 a = Channel(color.a);
  if (a == 0 || texture == nullptr) return;
  // A plain copy ignores the texture's alpha, so it needs both the mark and full tint alpha; at
  // 254 the texture is blended.
  const bool copy = a == 255 && SDL_GetTextureUserData(texture) == &kOpaque;
  SDL_SetTextureBlendMode(texture, copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetTextureColorMod(texture, Channel(color.r), Channel(color.g), Channel(color.b));
  SDL_SetTextureAlphaMod(texture, a);
  DrawnBounds::Note(x, y, x + w, y + h);
  // SoftBlit takes the tint as an argument; the texture's modulation set above serves the SDL
  // fallback.
  if (!copy && SoftBlit::Draw(renderer, texture, x, y, w, h, {Channel(color.r), Channel(color.g), Channel(color.b), a})) return;
  const SDL_FRect dst{x, y, w, h};
  SDL_RenderCopyF(renderer, texture, nullptr, &dst);
}

void FillRect(SDL_Renderer* renderer, float x, float y, float w, float h, const Color& color) {
  const Uint8 a = Channel(color.a);
  if (a == 0) return;
  SDL_SetRenderDrawColor(renderer, Channel(color.r), Channel(color.g), Channel(color.b), a);
  // An opaque fill is a plain store: blending at full alpha gives the same pixels, several times slower.
  SDL_SetRenderDrawBlendMode(renderer, a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  const SDL_FRect solid{x, y, w, h};
  DrawnBounds::Note(x, y, x + w, y + h);
  SDL_RenderFillRectF(renderer, &solid);
}

void DrawGeometry(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices, int count, const int* indices,
                  int indexCount) {
  // The bounds start from vertex 0, so an empty list has to leave first.
  if (count <= 0) return;
  float x0 = vertices[0].position.x, y0 = vertices[0].position.y, x1 = x0, y1 = y0;
  for (int i = 1; i < count; ++i) {
    x0 = std::min(x0, vertices[i].position.x), x1 = std::max(x1, vertices[i].position.x);
    y0 = std::min(y0, vertices[i].position.y), y1 = std::max(y1, vertices[i].position.y);
  }
  DrawnBounds::Note(x0, y0, x1, y1);
  if (TurnedBlit::Draw(renderer, texture, vertices, count, indices, indexCount)) return;
  SDL_RenderGeometry(renderer, texture, vertices, count, indices, indexCount);
}

// uvMin belongs to the quad's top-left corner and uvMax to its bottom-right.
void DrawTexturedQuad(SDL_Renderer* renderer, SDL_Texture* texture, const PixelQuad& quad, Vector2 uvMin, Vector2 uvMax,
                      const Color& color) {
  const SDL_Color c{Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
  if (c.a == 0) return;
  const auto xs = Split(uvMin.x, uvMax.x);
  const auto ys = Split(uvMin.y, uvMax.y);
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  // Pieces don't share vertices, because at a seam one side needs texture coordinate 1 and the
  // other 0. Three by two pieces take 24 vertices and 36 indices.
  vertices.reserve(xs.size() * ys.size() * 4);
  indices.reserve(xs.size() * ys.size() * 6);
  for (const Piece& px : xs)
    for (const Piece& py : ys) {
      const int base = static_cast<int>(vertices.size());
      const auto add = [&](float s, float t, float u, float v) {
        const Vector2 p = At(quad, s, t);
        vertices.push_back(SDL_Vertex{SDL_FPoint{p.x, p.y}, c, SDL_FPoint{std::clamp(u, 0.0f, 1.0f), std::clamp(v, 0.0f, 1.0f)}});
      };
      add(px.from, py.from, px.uvFrom, py.uvFrom);
      add(px.to, py.from, px.uvTo, py.uvFrom);
      add(px.to, py.to, px.uvTo, py.uvTo);
      add(px.from, py.to, px.uvFrom, py.uvTo);
      // Two triangles share the diagonal from the piece's first corner to its third; `base` shifts
      // them to this piece's vertices.
      for (const int i : {0, 1, 2, 0, 2, 3}) indices.push_back(base + i);
    }
  // Split returns nothing if a tiny span straddles a cell edge and both halves are dropped as
  // slivers.
  if (vertices.empty()) return;
  DrawGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
               static_cast<int>(indices.size()));
}

}  // namespace engine::sdl
