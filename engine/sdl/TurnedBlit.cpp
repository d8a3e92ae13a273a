#include "engine/sdl/TurnedBlit.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

#include <SDL.h>

#include "engine/sdl/RendererTrial.h"
#include "engine/sdl/SoftBlit.h"

namespace engine::sdl {

namespace {

long long drawn = 0;

// SDL's software renderer places a triangle's corners at whole pixels counted in halves, so that a pixel's
// middle is a whole number too; each corner's texel is its texture coordinate times the texture's size, cut
// to whole texels.
constexpr int kHalves = 2;
constexpr float kFarthest = 8192.0f;

struct Corner {
  int sx, sy;  // texel
  int dx, dy;  // window, in half pixels
};
using Triangle = std::array<Corner, 3>;

struct Picture {
  const uint32_t* pixels;
  int pitch;  // bytes
  int w, h;
};

long long FloorDiv(long long a, long long b) {
  long long q = a / b;
  if (a % b != 0 && ((a < 0) != (b < 0))) --q;
  return q;
}

long long Cross(const Corner& a, const Corner& b, long long cx, long long cy) {
  return static_cast<long long>(b.dx - a.dx) * (cy - a.dy) - static_cast<long long>(b.dy - a.dy) * (cx - a.dx);
}

// SDL's top-left rule: a pixel's middle exactly on an edge belongs to the triangle only on its top and left.
bool TopLeft(const Corner& a, const Corner& b, bool clockwise) {
  if (clockwise) return (a.dy == b.dy && a.dx < b.dx) || b.dy < a.dy;
  return (a.dy == b.dy && b.dx < a.dx) || a.dy < b.dy;
}

// Narrows [lo, hi] to the steps k at which an edge's weight w + k·step, with its bias, is not negative.
void Narrow(long long w, long long step, long long bias, long long& lo, long long& hi) {
  const long long need = -(w + bias);  // k·step >= need
  if (step == 0) {
    if (need > 0) hi = lo - 1;
  } else if (step > 0) {
    lo = std::max(lo, -FloorDiv(-need, step));
  } else {
    hi = std::min(hi, FloorDiv(need, step));
  }
}

// Everything SDL works out for a triangle before its pixels, ready for them.
struct Plan {
  SDL_Rect box{};  // the pixels looked at: the corners' box, cut to the window and the clip
  long long area = 0;
  long long step[3]{}, rowStep[3]{}, row[3]{}, bias[3]{};
  long long texelStart[2]{}, texelFrom[2][2]{};  // s2·area; (s0 - s2, s1 - s2) per axis
};

// False when a corner's texel lies outside the picture.
bool MakePlan(Triangle t, const Picture& picture, const SDL_Rect& area, Plan& plan) {
  const long long signedArea = Cross(t[0], t[1], t[2].dx, t[2].dy);
  int minX = t[0].dx, maxX = t[0].dx, minY = t[0].dy, maxY = t[0].dy;
  int minS = t[0].sx, maxS = t[0].sx, minT = t[0].sy, maxT = t[0].sy;
  for (const Corner& c : t) {
    minX = std::min(minX, c.dx), maxX = std::max(maxX, c.dx), minY = std::min(minY, c.dy), maxY = std::max(maxY, c.dy);
    minS = std::min(minS, c.sx), maxS = std::max(maxS, c.sx), minT = std::min(minT, c.sy), maxT = std::max(maxT, c.sy);
  }
  // Texture coordinates run up to the far texels included.
  for (Corner& c : t) {
    if (maxS > minS && c.sx == maxS) --c.sx;
    if (maxT > minT && c.sy == maxT) --c.sy;
    if (c.sx < 0 || c.sy < 0 || c.sx >= picture.w || c.sy >= picture.h) return false;
  }
  plan.area = std::llabs(signedArea);
  if (plan.area == 0) {
    plan.box = {0, 0, 0, 0};
    return true;
  }
  const SDL_Rect corners{minX >> 1, minY >> 1, (maxX - minX) >> 1, (maxY - minY) >> 1};
  if (!SDL_IntersectRect(&corners, &area, &plan.box)) plan.box = {0, 0, 0, 0};
  const bool clockwise = signedArea > 0;
  const long long sign = clockwise ? 1 : -1;
  plan.step[0] = sign * (t[1].dy - t[2].dy) * kHalves;
  plan.step[1] = sign * (t[2].dy - t[0].dy) * kHalves;
  plan.step[2] = sign * (t[0].dy - t[1].dy) * kHalves;
  plan.rowStep[0] = sign * (t[2].dx - t[1].dx) * kHalves;
  plan.rowStep[1] = sign * (t[0].dx - t[2].dx) * kHalves;
  plan.rowStep[2] = sign * (t[1].dx - t[0].dx) * kHalves;
  const long long px = static_cast<long long>(plan.box.x) * kHalves + 1, py = static_cast<long long>(plan.box.y) * kHalves + 1;
  plan.row[0] = sign * Cross(t[1], t[2], px, py);
  plan.row[1] = sign * Cross(t[2], t[0], px, py);
  plan.row[2] = sign * Cross(t[0], t[1], px, py);
  plan.bias[0] = TopLeft(t[1], t[2], clockwise) ? 0 : -1;
  plan.bias[1] = TopLeft(t[2], t[0], clockwise) ? 0 : -1;
  plan.bias[2] = TopLeft(t[0], t[1], clockwise) ? 0 : -1;
  // SDL keeps s2·area in 32 bits: for a large picture turned large (a card's halo sliding away at 1080) it
  // overflows, and SDL reads texels far outside the picture, or crashes. Here it is worked out in full.
  plan.texelStart[0] = t[2].sx * plan.area;
  plan.texelStart[1] = t[2].sy * plan.area;
  plan.texelFrom[0][0] = t[0].sx - t[2].sx, plan.texelFrom[0][1] = t[1].sx - t[2].sx;
  plan.texelFrom[1][0] = t[0].sy - t[2].sy, plan.texelFrom[1][1] = t[1].sy - t[2].sy;
  return true;
}

// How a triangle's texels land, as SDL's triangle loops do for each pairing of formats and blend.
struct Ink {
  enum class Kind {
    Blend,  // blended, each product divided by 255 exactly
    Copy,   // the texel itself
    Tint,   // the texel's colour tinted, unblended, its alpha byte cleared (onto the window)
  } kind = Kind::Blend;
  bool solid = false;  // a picture without alpha: each texel counts as opaque
  SoftBlit::Tint tint;
};

inline uint32_t Div255(uint32_t x) { return (x + 1 + (x >> 8)) >> 8; }

// The triangle's pixels: each row's run inside all three edges, each pixel the texel SDL picks for it (its
// division by the area carried from pixel to pixel as a quotient and remainder), then inked.
void Raster(const Plan& plan, const Picture& picture, uint32_t* window, int windowPitch, const Ink& ink,
            std::vector<uint32_t>& run) {
  if (plan.box.w <= 0 || plan.box.h <= 0) return;
  long long row[3] = {plan.row[0], plan.row[1], plan.row[2]};
  const long long stepS = plan.step[0] * plan.texelFrom[0][0] + plan.step[1] * plan.texelFrom[0][1];
  const long long stepT = plan.step[0] * plan.texelFrom[1][0] + plan.step[1] * plan.texelFrom[1][1];
  const long long wholeS = FloorDiv(stepS, plan.area), partS = stepS - wholeS * plan.area;
  const long long wholeT = FloorDiv(stepT, plan.area), partT = stepT - wholeT * plan.area;
  const uint32_t opaque = ink.solid ? 0xff000000u : 0u;
  run.resize(static_cast<size_t>(plan.box.w));
  for (int y = 0; y < plan.box.h; ++y) {
    long long lo = 0, hi = plan.box.w - 1;
    for (int e = 0; e < 3; ++e) Narrow(row[e], plan.step[e], plan.bias[e], lo, hi);
    if (lo <= hi) {
      const long long w0 = row[0] + lo * plan.step[0], w1 = row[1] + lo * plan.step[1];
      const long long numS = w0 * plan.texelFrom[0][0] + w1 * plan.texelFrom[0][1] + plan.texelStart[0];
      const long long numT = w0 * plan.texelFrom[1][0] + w1 * plan.texelFrom[1][1] + plan.texelStart[1];
      long long s = numS / plan.area, sRest = numS % plan.area;
      long long t = numT / plan.area, tRest = numT % plan.area;
      const int n = static_cast<int>(hi - lo + 1);
      for (int k = 0; k < n; ++k) {
        run[static_cast<size_t>(k)] =
            reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(picture.pixels) + t * picture.pitch)[s] | opaque;
        s += wholeS, sRest += partS;
        if (sRest >= plan.area) sRest -= plan.area, ++s;
        t += wholeT, tRest += partT;
        if (tRest >= plan.area) tRest -= plan.area, ++t;
      }
      auto* out = reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(window) +
                                              static_cast<ptrdiff_t>(plan.box.y + y) * windowPitch) + plan.box.x + lo;
      switch (ink.kind) {
        case Ink::Kind::Copy:
          std::copy(run.begin(), run.begin() + n, out);
          break;
        case Ink::Kind::Tint:
          for (int k = 0; k < n; ++k) {
            const uint32_t texel = run[static_cast<size_t>(k)];
            out[k] = Div255(((texel >> 16) & 255) * ink.tint.r) << 16 | Div255(((texel >> 8) & 255) * ink.tint.g) << 8 |
                     Div255((texel & 255) * ink.tint.b);
          }
          break;
        case Ink::Kind::Blend:
          SoftBlit::BlendExact(run.data(), n * 4, out, windowPitch, n, 1, ink.tint);
          break;
      }
      drawn += n;
    }
    for (int e = 0; e < 3; ++e) row[e] += plan.rowStep[e];
  }
}

// Two triangles after one another that share an edge and make an upright rectangle are copied by SDL as a
// rectangle instead: such a list is left to SDL whole.
bool SdlCopiesARectangle(const SDL_Vertex* vertices, const int* indices, int indexCount) {
  for (int i = 3; i + 2 < indexCount; i += 3) {
    int shared = 0;
    for (int a = 0; a < 3; ++a)
      for (int b = 0; b < 3; ++b) shared += indices[i - 3 + a] == indices[i + b] ? 1 : 0;
    if (shared < 2) continue;
    std::vector<float> xs, ys;
    for (int k = i - 3; k < i + 3; ++k) {
      xs.push_back(vertices[indices[k]].position.x);
      ys.push_back(vertices[indices[k]].position.y);
    }
    std::sort(xs.begin(), xs.end());
    std::sort(ys.begin(), ys.end());
    if (std::unique(xs.begin(), xs.end()) - xs.begin() <= 2 && std::unique(ys.begin(), ys.end()) - ys.begin() <= 2) return true;
  }
  return false;
}

// The triangles as SDL's software renderer takes them; false when it would not take them as triangles of
// one colour.
bool MakePlans(const SDL_Vertex* vertices, int count, const int* indices, int indexCount, const Picture& picture,
               const SDL_Rect& area, std::vector<Plan>& plans, SDL_Color& colour) {
  if (vertices == nullptr || indices == nullptr || count < 3 || indexCount < 3 || indexCount % 3 != 0) return false;
  colour = vertices[indices[0]].color;
  for (int i = 0; i < indexCount; ++i) {
    if (indices[i] < 0 || indices[i] >= count) return false;
    const SDL_Vertex& v = vertices[indices[i]];
    if (v.color.r != colour.r || v.color.g != colour.g || v.color.b != colour.b || v.color.a != colour.a) return false;
    if (!(v.tex_coord.x >= 0.0f && v.tex_coord.x <= 1.0f && v.tex_coord.y >= 0.0f && v.tex_coord.y <= 1.0f)) return false;
    // Farther out, SDL's edge weights themselves would overflow: left to SDL.
    if (!(std::abs(v.position.x) < kFarthest && std::abs(v.position.y) < kFarthest)) return false;
  }
  if (SdlCopiesARectangle(vertices, indices, indexCount)) return false;
  plans.clear();
  for (int i = 0; i < indexCount; i += 3) {
    Triangle t{};
    for (int k = 0; k < 3; ++k) {
      const SDL_Vertex& v = vertices[indices[i + k]];
      t[static_cast<size_t>(k)] = {static_cast<int>(v.tex_coord.x * static_cast<float>(picture.w)),
                                   static_cast<int>(v.tex_coord.y * static_cast<float>(picture.h)),
                                   static_cast<int>(v.position.x) * kHalves, static_cast<int>(v.position.y) * kHalves};
    }
    Plan plan;
    if (!MakePlan(t, picture, area, plan)) return false;
    plans.push_back(plan);
  }
  return true;
}

void RasterAll(const std::vector<Plan>& plans, const Picture& picture, uint32_t* window, int windowPitch, const Ink& ink) {
  static std::vector<uint32_t> run;
  for (const Plan& plan : plans) Raster(plan, picture, window, windowPitch, ink, run);
}

// How SDL inks a picture of this format and blend mode in this colour onto the window; false for a pairing
// left to SDL.
bool InkOnWindow(Uint32 format, SDL_BlendMode mode, SDL_Color colour, Ink& ink) {
  if (format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_RGB888) return false;
  ink.tint = {colour.r, colour.g, colour.b, colour.a};
  ink.solid = format == SDL_PIXELFORMAT_RGB888;
  if (mode == SDL_BLENDMODE_BLEND) {
    ink.kind = Ink::Kind::Blend;
  } else if (mode == SDL_BLENDMODE_NONE) {
    // Of the window's own format, untinted, SDL copies each texel as it is.
    const bool untinted = colour.r == 255 && colour.g == 255 && colour.b == 255 && colour.a == 255;
    ink.kind = ink.solid && untinted ? Ink::Kind::Copy : Ink::Kind::Tint;
    ink.solid = false;
  } else {
    return false;
  }
  return true;
}

}  // namespace

bool TurnedBlit::Draw(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices, int count, const int* indices,
                      int indexCount) {
  if (texture == nullptr) return false;
  const std::optional<SoftBlit::Window> window = SoftBlit::WindowOf(renderer);
  if (!window) return false;
  Uint32 format = 0;
  int access = 0, tw = 0, th = 0;
  SDL_BlendMode mode = SDL_BLENDMODE_NONE;
  if (SDL_QueryTexture(texture, &format, &access, &tw, &th) != 0 || access != SDL_TEXTUREACCESS_STREAMING ||
      SDL_GetTextureBlendMode(texture, &mode) != 0 || !MatchesSdl())
    return false;
  static std::vector<Plan> plans;
  SDL_Color colour{};
  Ink ink;
  if (!MakePlans(vertices, count, indices, indexCount, {nullptr, 0, tw, th}, window->area, plans, colour) ||
      !InkOnWindow(format, mode, colour, ink))
    return false;
  if (colour.a == 0 && ink.kind == Ink::Kind::Blend) return true;  // SDL would blend nothing in
  SDL_RenderFlush(renderer);  // what was asked for before lands first
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return false;
  SDL_Surface* surface = window->surface;
  const bool lock = SDL_MUSTLOCK(surface);
  if (lock && SDL_LockSurface(surface) != 0) {
    SDL_UnlockTexture(texture);
    return false;
  }
  RasterAll(plans, {static_cast<const uint32_t*>(pixels), pitch, tw, th}, static_cast<uint32_t*>(surface->pixels),
            surface->pitch, ink);
  if (lock) SDL_UnlockSurface(surface);
  SDL_UnlockTexture(texture);
  return true;
}

SDL_Surface* TurnedBlit::Copy(SDL_Texture* texture, const SDL_Vertex* vertices, int count, const int* indices, int indexCount,
                              int width, int height) {
  Uint32 format = 0;
  int access = 0, tw = 0, th = 0;
  if (texture == nullptr || SDL_QueryTexture(texture, &format, &access, &tw, &th) != 0 ||
      (format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_RGB888) || access != SDL_TEXTUREACCESS_STREAMING ||
      width <= 0 || height <= 0 || !MatchesSdl())
    return nullptr;
  static std::vector<Plan> plans;
  SDL_Color colour{};
  if (!MakePlans(vertices, count, indices, indexCount, {nullptr, 0, tw, th}, {0, 0, width, height}, plans, colour) ||
      colour.r != 255 || colour.g != 255 || colour.b != 255 || colour.a != 255)
    return nullptr;
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);  // clear
  void* pixels = nullptr;
  int pitch = 0;
  if (out == nullptr || SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) {
    SDL_FreeSurface(out);
    return nullptr;
  }
  // A picture without alpha lands opaque in one with it.
  Ink ink;
  ink.kind = Ink::Kind::Copy;
  ink.solid = format == SDL_PIXELFORMAT_RGB888;
  RasterAll(plans, {static_cast<const uint32_t*>(pixels), pitch, tw, th}, static_cast<uint32_t*>(out->pixels), out->pitch, ink);
  SDL_UnlockTexture(texture);
  return out;
}

bool TurnedBlit::MatchesSdl() {
  static const bool matches = [] {
    constexpr int kTw = 29, kTh = 17;
    const RendererTrial trial(64, 48);
    if (!trial.ready()) return false;
    std::vector<uint32_t> picture(kTw * kTh), under(static_cast<size_t>(trial.width() * trial.height()));
    uint32_t seed = 2718;
    for (uint32_t& p : picture) p = seed = seed * 1103515245u + 12345u;
    for (uint32_t& p : under) p = (seed = seed * 1103515245u + 12345u) & 0x00ffffffu;
    struct Sample {
      std::array<SDL_FPoint, 4> corners;  // top-left, top-right, bottom-right, bottom-left of the picture
      SDL_Color colour;
    };
    // Turned both ways, grown and shrunk, over the window's edges, plain and tinted.
    const Sample samples[] = {{{{{12.3f, 3.7f}, {50.1f, 9.2f}, {44.6f, 40.8f}, {6.9f, 35.2f}}}, {255, 255, 255, 255}},
                              {{{{-9.5f, 20.2f}, {20.4f, -6.1f}, {45.3f, 22.7f}, {15.4f, 49.0f}}}, {200, 255, 128, 170}},
                              {{{{60.2f, 30.1f}, {30.8f, 44.4f}, {24.0f, 30.6f}, {53.3f, 16.3f}}}, {17, 250, 90, 77}}};
    // See-through pictures blended; opaque ones blended (faded) and copied.
    const std::pair<Uint32, SDL_BlendMode> kinds[] = {{SDL_PIXELFORMAT_ARGB8888, SDL_BLENDMODE_BLEND},
                                                      {SDL_PIXELFORMAT_RGB888, SDL_BLENDMODE_BLEND},
                                                      {SDL_PIXELFORMAT_RGB888, SDL_BLENDMODE_NONE}};
    const std::array<SDL_FPoint, 4> uv{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    const Picture from{picture.data(), kTw * 4, kTw, kTh};
    for (const auto& [format, mode] : kinds) {
      SDL_Texture* texture = trial.Picture(format, mode, picture, kTw, kTh);
      if (texture == nullptr) return false;
      for (const Sample& s : samples) {
        std::array<SDL_Vertex, 4> vertices{};
        for (size_t i = 0; i < 4; ++i) vertices[i] = {s.corners[i], s.colour, uv[i]};
        trial.Lay(under);
        SDL_RenderGeometry(trial.renderer(), texture, vertices.data(), 4, indices, 6);
        std::vector<uint32_t> mine = under;
        std::vector<Plan> plans;
        SDL_Color colour{};
        Ink ink;
        if (!MakePlans(vertices.data(), 4, indices, 6, from, {0, 0, trial.width(), trial.height()}, plans, colour) ||
            !InkOnWindow(format, mode, colour, ink))
          return false;
        RasterAll(plans, from, mine.data(), trial.width() * 4, ink);
        if (!trial.Shows(mine)) return false;
      }
    }
    return true;
  }();
  return matches;
}

long long TurnedBlit::DrawnPixels() { return drawn; }

}  // namespace engine::sdl
