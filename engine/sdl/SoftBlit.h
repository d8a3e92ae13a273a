#pragma once

#include <cstdint>
#include <optional>

#include <SDL_rect.h>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace engine::sdl {

// Pictures blended straight into the window's pixels (software renderer). SDL blends a tinted or faded
// picture one channel of one pixel at a time; these loops give the same pixels, bit for bit, four pixels at a
// time. They are used only where SDL would draw the picture onto the window itself, and only once a sample
// drawn both ways came out the same on this machine; everything else goes through SDL as before.
class SoftBlit {
 public:
  struct Tint {
    uint8_t r = 255, g = 255, b = 255, a = 255;
  };

  // Blends `w`×`h` ARGB8888 pixels at `src` onto XRGB8888 pixels at `dst` (pitches in bytes) as SDL's
  // blending with this colour and alpha modulation does.
  static void Blend(const uint32_t* src, int srcPitch, uint32_t* dst, int dstPitch, int w, int h, Tint tint);

  // The same as a tinted picture is blended whatever the tint, as SDL's triangles blend: each product divided
  // by 255 exactly.
  static void BlendExact(const uint32_t* src, int srcPitch, uint32_t* dst, int dstPitch, int w, int h, Tint tint);

  // The window's own pixels the attached renderer draws onto, and where it may draw now (its clip, or all of
  // it); nothing for another renderer, or while it draws into a texture, scales or moves what it draws.
  struct Window {
    SDL_Surface* surface = nullptr;
    SDL_Rect area{};
  };
  static std::optional<Window> WindowOf(SDL_Renderer* renderer);

  // Whether SDL's blending on this machine gives exactly what Blend gives (checked once, on a sample).
  static bool MatchesSdl();

  // Draws onto this window's own pixels what the renderer draws there, from now on (when MatchesSdl holds);
  // Detach before the renderer goes.
  static void Attach(SDL_Renderer* renderer, SDL_Window* window);
  static void Detach(SDL_Renderer* renderer);

  // Draws the texture whole at (x, y), tinted, blended, when it and the renderer allow it; false leaves it to
  // SDL. At another size than its own it is resized as SDL's linear scaling resizes it (a texture set to
  // linear scaling, once a sample agrees), except where a clip cuts it inside the window.
  static bool Draw(SDL_Renderer* renderer, SDL_Texture* texture, float x, float y, float w, float h, Tint tint);

  // Pixels Draw has blended since the program started.
  [[nodiscard]] static long long BlendedPixels();

  // A texture of a picture with see-through pixels that Draw can blend itself (in any renderer it is an
  // ordinary blended texture); null when it cannot be made. `asTriangles`: Draw blends it as SDL's triangles
  // and tinted pictures are blended, whatever the tint (a turned picture's copy, to show what its triangles
  // show).
  static SDL_Texture* MakeTexture(SDL_Renderer* renderer, SDL_Surface* surface, bool asTriangles = false);
};

}  // namespace engine::sdl
