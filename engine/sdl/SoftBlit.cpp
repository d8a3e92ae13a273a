#include "engine/sdl/SoftBlit.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include <SDL.h>

#include "engine/sdl/RendererTrial.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::sdl {

namespace {

// x / 255 for x up to 255 * 255, without dividing.
inline uint32_t Div255(uint32_t x) { return (x + 1 + (x >> 8)) >> 8; }

// SDL's blend of an untinted picture: each channel weighs the picture by its alpha and what lies under by the
// rest, each product rounded down on its own; the alpha channel adds as though the picture's were 255. A clear
// pixel leaves what lies under, an opaque one replaces it.
inline uint32_t BlendPlain(uint32_t s, uint32_t d) {
  const uint32_t a = s >> 24;
  if (a == 0) return d;
  if (a == 255) return s;
  const uint32_t rest = 255 - a;
  uint32_t out = (((255 * a) >> 8) + (((d >> 24) * rest) >> 8)) << 24;
  for (int shift = 0; shift < 24; shift += 8)
    out |= (((((s >> shift) & 255) * a) >> 8) + ((((d >> shift) & 255) * rest) >> 8)) << shift;
  return out;
}

// SDL's blend of a tinted or faded picture: the tint scales each channel and the alpha, the colour is weighed by
// that alpha, and what lies under by the rest, each divided by 255 exactly; the alpha channel is left clear.
inline uint32_t BlendTinted(uint32_t s, uint32_t d, SoftBlit::Tint t) {
  const uint32_t a = Div255((s >> 24) * t.a);
  const uint32_t rest = 255 - a;
  const uint32_t mods[3] = {t.b, t.g, t.r};
  uint32_t out = 0;
  for (int c = 0; c < 3; ++c) {
    const int shift = 8 * c;
    const uint32_t colour = Div255(Div255(((s >> shift) & 255) * mods[c]) * a);
    out |= (colour + Div255(rest * ((d >> shift) & 255))) << shift;
  }
  return out;
}

#if defined(__SSE2__)

inline __m128i Div255x8(__m128i x) {
  return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, _mm_set1_epi16(1)), _mm_srli_epi16(x, 8)), 8);
}

// Each pixel's fourth 16-bit lane (its alpha) in all four of its lanes.
inline __m128i SpreadAlpha(__m128i x) {
  return _mm_shufflehi_epi16(_mm_shufflelo_epi16(x, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
}

inline __m128i Select(__m128i mask, __m128i yes, __m128i no) {
  return _mm_or_si128(_mm_and_si128(mask, yes), _mm_andnot_si128(mask, no));
}

// Four pixels of BlendPlain.
inline __m128i BlendPlain4(__m128i s, __m128i d) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i full = _mm_set1_epi16(255);
  const __m128i alpha = _mm_srli_epi32(s, 24);
  const __m128i solid = _mm_or_si128(s, _mm_set1_epi32(static_cast<int>(0xff000000u)));
  __m128i halves[2];
  for (int h = 0; h < 2; ++h) {
    const __m128i s16 = h == 0 ? _mm_unpacklo_epi8(s, zero) : _mm_unpackhi_epi8(s, zero);
    const __m128i c16 = h == 0 ? _mm_unpacklo_epi8(solid, zero) : _mm_unpackhi_epi8(solid, zero);
    const __m128i d16 = h == 0 ? _mm_unpacklo_epi8(d, zero) : _mm_unpackhi_epi8(d, zero);
    const __m128i a16 = SpreadAlpha(s16);
    halves[h] = _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(c16, a16), 8),
                              _mm_srli_epi16(_mm_mullo_epi16(d16, _mm_sub_epi16(full, a16)), 8));
  }
  __m128i out = _mm_packus_epi16(halves[0], halves[1]);
  out = Select(_mm_cmpeq_epi32(alpha, zero), d, out);
  return Select(_mm_cmpeq_epi32(alpha, _mm_set1_epi32(255)), s, out);
}

// Four pixels of BlendTinted; `mods` holds the tint as blue, green, red, alpha twice over.
inline __m128i BlendTinted4(__m128i s, __m128i d, __m128i mods) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i full = _mm_set1_epi16(255);
  __m128i halves[2];
  for (int h = 0; h < 2; ++h) {
    const __m128i s16 = h == 0 ? _mm_unpacklo_epi8(s, zero) : _mm_unpackhi_epi8(s, zero);
    const __m128i d16 = h == 0 ? _mm_unpacklo_epi8(d, zero) : _mm_unpackhi_epi8(d, zero);
    const __m128i tinted = Div255x8(_mm_mullo_epi16(s16, mods));
    const __m128i a16 = SpreadAlpha(tinted);
    const __m128i colour = Div255x8(_mm_mullo_epi16(tinted, a16));
    halves[h] = _mm_add_epi16(colour, Div255x8(_mm_mullo_epi16(_mm_sub_epi16(full, a16), d16)));
  }
  return _mm_and_si128(_mm_packus_epi16(halves[0], halves[1]), _mm_set1_epi32(0x00ffffff));
}

#endif

// The renderer drawing onto a window's own pixels, and that window.
struct Attached {
  SDL_Renderer* renderer = nullptr;
  SDL_Window* window = nullptr;
};
Attached& Current() {
  static Attached attached;
  return attached;
}

long long blended = 0;

// The user data of a texture blended as SDL's triangles blend.
const char kAsTriangles = 0;

bool Near(float v, int i) { return std::fabs(v - static_cast<float>(i)) < 1e-3f; }

// The window's pixels Draw blends into, and where: the renderer's clip and viewport as SDL would apply them.
struct Target {
  SDL_Surface* surface = nullptr;
  SDL_Rect window{};
  std::optional<SDL_Rect> clip;
};

std::optional<Target> TargetOf(SDL_Renderer* renderer) {
  float scaleX = 0, scaleY = 0;
  SDL_RenderGetScale(renderer, &scaleX, &scaleY);
  if (scaleX != 1.0f || scaleY != 1.0f) return std::nullopt;
  Target t;
  t.surface = SDL_GetWindowSurface(Current().window);
  if (t.surface == nullptr || t.surface->format->format != SDL_PIXELFORMAT_RGB888) return std::nullopt;
  SDL_Rect viewport{};
  SDL_RenderGetViewport(renderer, &viewport);
  if (viewport.x != 0 || viewport.y != 0 || viewport.w != t.surface->w || viewport.h != t.surface->h) return std::nullopt;
  t.window = {0, 0, t.surface->w, t.surface->h};
  if (SDL_RenderIsClipEnabled(renderer)) {
    SDL_Rect clip{};
    SDL_RenderGetClipRect(renderer, &clip);
    t.clip = clip;
  }
  return t;
}

// Where on the window a picture placed at `whole` lands; false when nowhere.
bool Landing(const Target& t, const SDL_Rect& whole, SDL_Rect& area) {
  if (!SDL_IntersectRect(&whole, &t.window, &area)) return false;
  if (!t.clip) return true;
  const SDL_Rect inside = area;
  return SDL_IntersectRect(&inside, &*t.clip, &area) == SDL_TRUE;
}

// The picture resized for one drawing, kept for the next so a growing burst does not allocate every frame.
struct Scratch {
  SDL_Surface* surface = nullptr;
  ~Scratch() { Release(); }
  void Release() {
    SDL_FreeSurface(surface);
    surface = nullptr;
  }
  SDL_Surface* Fit(int w, int h) {
    if (surface == nullptr || surface->w < w || surface->h < h) {
      const int sw = std::max(w, surface != nullptr ? surface->w : 0), sh = std::max(h, surface != nullptr ? surface->h : 0);
      SDL_FreeSurface(surface);
      surface = SDL_CreateRGBSurfaceWithFormat(0, sw, sh, 32, SDL_PIXELFORMAT_ARGB8888);
    }
    return surface;
  }
};
Scratch& TheScratch() {
  static Scratch scratch;
  return scratch;
}

constexpr long long kMaxScaledPixels = 2048LL * 2048;  // beyond that the scratch would hold too much for one picture

bool BlendOnto(SDL_Surface* surface, const uint32_t* picture, int pitch, int x, int y, const SDL_Rect& area,
               SoftBlit::Tint tint, bool asTriangles = false) {
  const bool lock = SDL_MUSTLOCK(surface);
  if (lock && SDL_LockSurface(surface) != 0) return false;
  const auto* src = reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(picture) +
                                                      static_cast<ptrdiff_t>(area.y - y) * pitch) + (area.x - x);
  auto* dst = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) +
                                          static_cast<ptrdiff_t>(area.y) * surface->pitch) + area.x;
  if (asTriangles)
    SoftBlit::BlendExact(src, pitch, dst, surface->pitch, area.w, area.h, tint);
  else
    SoftBlit::Blend(src, pitch, dst, surface->pitch, area.w, area.h, tint);
  blended += static_cast<long long>(area.w) * area.h;
  if (lock) SDL_UnlockSurface(surface);
  return true;
}

// Resizes all of a `tw`×`th` picture to `whole` as SDL's linear scaling does, and blends the part at `area`.
bool StretchAndBlend(SDL_Surface* surface, void* pixels, int pitch, int tw, int th, const SDL_Rect& whole,
                     const SDL_Rect& area, SoftBlit::Tint tint) {
  SDL_Surface* scratch = TheScratch().Fit(whole.w, whole.h);
  SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormatFrom(pixels, tw, th, 32, pitch, SDL_PIXELFORMAT_ARGB8888);
  SDL_Rect into{0, 0, whole.w, whole.h};
  const bool resized = scratch != nullptr && picture != nullptr && SDL_SoftStretchLinear(picture, nullptr, scratch, &into) == 0;
  SDL_FreeSurface(picture);
  return resized && BlendOnto(surface, static_cast<const uint32_t*>(scratch->pixels), scratch->pitch, whole.x, whole.y, area, tint);
}

// Whether SDL's linear scaling and blending of a streaming picture gives what ours gives: a sample drawn both
// ways, inside the window and across its edges, plain and tinted.
bool ScaledMatchesSdl() {
  static const bool matches = [] {
    constexpr int kTw = 29, kTh = 17;
    const RendererTrial trial(64, 48);
    std::vector<uint32_t> picture(kTw * kTh), under(static_cast<size_t>(trial.width() * trial.height()));
    uint32_t seed = 54321;
    for (uint32_t& p : picture) p = seed = seed * 1103515245u + 12345u;
    for (uint32_t& p : under) p = (seed = seed * 1103515245u + 12345u) & 0x00ffffffu;
    SDL_Texture* texture = trial.Picture(SDL_PIXELFORMAT_ARGB8888, SDL_BLENDMODE_BLEND, picture, kTw, kTh);
    if (texture == nullptr) return false;
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    struct Sample {
      SDL_FRect place;
      SoftBlit::Tint tint;
    };
    // Grown and shrunk, inside the window and over its edges at fractional places, plain and tinted.
    const Sample samples[] = {{{5, 4, 40, 30}, {}},
                              {{-7.6f, -3.2f, 50.7f, 41.5f}, {255, 255, 255, 150}},
                              {{30.4f, 20.9f, 45, 33}, {200, 255, 128, 255}},
                              {{10, 12, 21, 9}, {17, 250, 90, 77}}};
    const Target window{nullptr, {0, 0, trial.width(), trial.height()}, std::nullopt};
    for (const Sample& s : samples) {
      trial.Lay(under);
      SDL_SetTextureColorMod(texture, s.tint.r, s.tint.g, s.tint.b);
      SDL_SetTextureAlphaMod(texture, s.tint.a);
      SDL_RenderCopyF(trial.renderer(), texture, nullptr, &s.place);
      std::vector<uint32_t> mine = under;
      SDL_Surface* onto = SDL_CreateRGBSurfaceWithFormatFrom(mine.data(), trial.width(), trial.height(), 32,
                                                             trial.width() * 4, SDL_PIXELFORMAT_RGB888);
      const SDL_Rect place{static_cast<int>(s.place.x), static_cast<int>(s.place.y), static_cast<int>(s.place.w),
                           static_cast<int>(s.place.h)};
      SDL_Rect area{};
      const bool drawn = onto != nullptr && Landing(window, place, area) &&
                         StretchAndBlend(onto, picture.data(), kTw * 4, kTw, kTh, place, area, s.tint);
      SDL_FreeSurface(onto);
      if (!drawn || !trial.Shows(mine)) return false;
    }
    return true;
  }();
  return matches;
}

bool DrawScaled(SDL_Renderer* renderer, SDL_Texture* texture, float x, float y, float w, float h, SoftBlit::Tint tint) {
  SDL_ScaleMode scale = SDL_ScaleModeNearest;
  if (SDL_GetTextureScaleMode(texture, &scale) != 0 || scale != SDL_ScaleModeLinear || !ScaledMatchesSdl()) return false;
  const std::optional<Target> target = TargetOf(renderer);
  if (!target) return false;
  // SDL places a scaled picture at its rectangle cut to whole pixels, resizes all of it and blends what lands.
  const SDL_Rect whole{static_cast<int>(x), static_cast<int>(y), static_cast<int>(w), static_cast<int>(h)};
  if (whole.w <= 0 || whole.h <= 0 || static_cast<long long>(whole.w) * whole.h > kMaxScaledPixels) return false;
  // Within the window but cut by the clip, SDL resizes only the part inside, from its own rounding of where
  // that part starts in the picture: left to SDL.
  SDL_Rect inClip{};
  const bool inWindow = whole.x >= 0 && whole.y >= 0 && whole.x + whole.w <= target->window.w && whole.y + whole.h <= target->window.h;
  if (inWindow && target->clip && !(SDL_IntersectRect(&whole, &*target->clip, &inClip) && SDL_RectEquals(&inClip, &whole)))
    return false;
  SDL_Rect area{};
  if (!Landing(*target, whole, area)) return true;
  SDL_RenderFlush(renderer);
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return false;
  int tw = 0, th = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
  const bool done = StretchAndBlend(target->surface, pixels, pitch, tw, th, whole, area, tint);
  SDL_UnlockTexture(texture);
  return done;
}

void BlendRows(const uint32_t* src, int srcPitch, uint32_t* dst, int dstPitch, int w, int h, SoftBlit::Tint tint, bool plain) {
  for (int y = 0; y < h; ++y) {
    const auto* s = reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(src) + static_cast<ptrdiff_t>(y) * srcPitch);
    auto* d = reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(dst) + static_cast<ptrdiff_t>(y) * dstPitch);
    int x = 0;
#if defined(__SSE2__)
    const __m128i mods = _mm_setr_epi16(tint.b, tint.g, tint.r, tint.a, tint.b, tint.g, tint.r, tint.a);
    for (; x + 4 <= w; x += 4) {
      const __m128i sp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + x));
      const __m128i dp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + x));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), plain ? BlendPlain4(sp, dp) : BlendTinted4(sp, dp, mods));
    }
#endif
    for (; x < w; ++x) d[x] = plain ? BlendPlain(s[x], d[x]) : BlendTinted(s[x], d[x], tint);
  }
}

}  // namespace

void SoftBlit::Blend(const uint32_t* src, int srcPitch, uint32_t* dst, int dstPitch, int w, int h, Tint tint) {
  const bool plain = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
  BlendRows(src, srcPitch, dst, dstPitch, w, h, tint, plain);
}

void SoftBlit::BlendExact(const uint32_t* src, int srcPitch, uint32_t* dst, int dstPitch, int w, int h, Tint tint) {
  BlendRows(src, srcPitch, dst, dstPitch, w, h, tint, false);
}

std::optional<SoftBlit::Window> SoftBlit::WindowOf(SDL_Renderer* renderer) {
  if (renderer == nullptr || renderer != Current().renderer || SDL_GetRenderTarget(renderer) != nullptr) return std::nullopt;
  const std::optional<Target> target = TargetOf(renderer);
  if (!target) return std::nullopt;
  Window window{target->surface, target->window};
  if (target->clip && !SDL_IntersectRect(&*target->clip, &target->window, &window.area)) window.area = {0, 0, 0, 0};
  return window;
}

bool SoftBlit::MatchesSdl() {
  static const bool matches = [] {
    constexpr int kW = 64, kH = 8;
    const RendererTrial trial(kW, kH);
    // Every alpha, clear and opaque among them, over colours that reach both ends.
    std::vector<uint32_t> picture(kW * kH), under(kW * kH);
    uint32_t seed = 12345;
    for (size_t i = 0; i < picture.size(); ++i) {
      seed = seed * 1103515245u + 12345u;
      picture[i] = (static_cast<uint32_t>(i % 256) << 24) | (seed >> 8);
      seed = seed * 1103515245u + 12345u;
      under[i] = seed;
    }
    SDL_Texture* texture = trial.Picture(SDL_PIXELFORMAT_ARGB8888, SDL_BLENDMODE_BLEND, picture, kW, kH);
    if (texture == nullptr) return false;
    for (const Tint tint : {Tint{}, Tint{255, 255, 255, 178}, Tint{200, 255, 128, 255}, Tint{17, 250, 90, 77}}) {
      std::vector<uint32_t> mine = under;
      Blend(picture.data(), kW * 4, mine.data(), kW * 4, kW, kH, tint);
      trial.Lay(under);
      SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
      SDL_SetTextureAlphaMod(texture, tint.a);
      SDL_RenderCopy(trial.renderer(), texture, nullptr, nullptr);
      if (!trial.Shows(mine)) return false;
    }
    return true;
  }();
  return matches;
}

void SoftBlit::Attach(SDL_Renderer* renderer, SDL_Window* window) {
  if (!MatchesSdl()) return;
  Current() = {renderer, window};
}

void SoftBlit::Detach(SDL_Renderer* renderer) {
  if (Current().renderer != renderer) return;
  Current() = {};
  TheScratch().Release();
}

bool SoftBlit::Draw(SDL_Renderer* renderer, SDL_Texture* texture, float x, float y, float w, float h, Tint tint) {
  const Attached& on = Current();
  if (renderer == nullptr || renderer != on.renderer || texture == nullptr || SDL_GetRenderTarget(renderer) != nullptr)
    return false;
  Uint32 format = 0;
  int access = 0, tw = 0, th = 0;
  if (SDL_QueryTexture(texture, &format, &access, &tw, &th) != 0 || format != SDL_PIXELFORMAT_ARGB8888 ||
      access != SDL_TEXTUREACCESS_STREAMING)
    return false;
  SDL_BlendMode mode = SDL_BLENDMODE_NONE;
  if (SDL_GetTextureBlendMode(texture, &mode) != 0 || mode != SDL_BLENDMODE_BLEND) return false;
  const int ix = static_cast<int>(std::lround(x)), iy = static_cast<int>(std::lround(y));
  const bool unscaled = Near(x, ix) && Near(y, iy) && Near(w, tw) && Near(h, th);
  if (!unscaled) return DrawScaled(renderer, texture, x, y, w, h, tint);
  const std::optional<Target> target = TargetOf(renderer);
  if (!target) return false;
  SDL_Rect area{};
  if (!Landing(*target, {ix, iy, tw, th}, area)) return true;  // nothing of it lands on the window
  SDL_RenderFlush(renderer);  // what was asked for before lands first
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return false;
  const bool asTriangles = SDL_GetTextureUserData(texture) == &kAsTriangles;
  const bool done = BlendOnto(target->surface, static_cast<const uint32_t*>(pixels), pitch, ix, iy, area, tint, asTriangles);
  SDL_UnlockTexture(texture);
  return done;
}

long long SoftBlit::BlendedPixels() { return blended; }

SDL_Texture* SoftBlit::MakeTexture(SDL_Renderer* renderer, SDL_Surface* surface, bool asTriangles) {
  if (renderer == nullptr || surface == nullptr) return nullptr;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  if (argb == nullptr) return nullptr;
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, argb->w, argb->h);
  if (texture != nullptr && SDL_UpdateTexture(texture, nullptr, argb->pixels, argb->pitch) != 0) {
    SDL_DestroyTexture(texture);
    texture = nullptr;
  }
  if (texture != nullptr) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  if (texture != nullptr && asTriangles) SDL_SetTextureUserData(texture, const_cast<char*>(&kAsTriangles));
  SDL_FreeSurface(argb);
  return texture;
}

}  // namespace engine::sdl
