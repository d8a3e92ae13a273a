#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <SDL.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/sdl/SdlHost.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"

namespace lumen_test {

// SDL's offscreen video driver (no display needed, nothing shared between tests running side by side) and no
// sound unless a test asks for it. Called before SDL starts.
void UseOffscreenDrivers();

// A frame's pixels, owned.
class Pixels {
 public:
  explicit Pixels(SDL_Surface* surface) : surface_(surface, &SDL_FreeSurface) {}
  [[nodiscard]] bool valid() const { return surface_ != nullptr; }
  [[nodiscard]] int width() const { return surface_->w; }
  [[nodiscard]] int height() const { return surface_->h; }
  [[nodiscard]] SDL_Color At(int x, int y) const;
  // Mean absolute difference per channel over a pixel rectangle (0..255).
  [[nodiscard]] double MeanDifference(const Pixels& other, const SDL_Rect& area) const;
  [[nodiscard]] double MeanDifference(const SDL_Rect& a, const SDL_Rect& b) const;  // two areas of one frame
  // The box around every pixel that differs from `other`; w = 0 when none does.
  [[nodiscard]] SDL_Rect DifferenceBox(const Pixels& other, int& count) const;
  bool Save(const std::filesystem::path& path) const;

 private:
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface_;
};

// A world with the card catalogue and the generated assets, and a hidden window on it.
struct WindowWorld {
  explicit WindowWorld(int width = 540, int height = 960, bool audio = false);
  ~WindowWorld();

  engine::World world;
  std::unique_ptr<engine::sdl::SdlHost> host;
  std::string error;

  // Draws the world as it stands and reads the frame back.
  Pixels Draw();
  // The frame painted whole with every layer drawn itself, nothing left out as hidden nor copied from a kept
  // picture; then the window is painted whole again the usual way, so the next frame starts from what it would
  // have drawn.
  Pixels DrawLayered();
  // A canvas rectangle in the frame's pixels (the portrait canvas letterboxed in the window).
  [[nodiscard]] SDL_Rect ToPixels(const engine::Rect& canvasRect) const;

  static engine::WorldOptions Options();
  static std::filesystem::path AssetsDir();
};

// A rectangle of the canvas under `parent`, by its bottom-left corner and size in canvas units.
engine::GameObject& PlaceBox(engine::World& world, const std::string& name, engine::Rect r, engine::GameObject& parent);
// The same showing `sprite` (none: a plain fill of the image's colour).
engine::Image& PlacePicture(engine::World& world, const std::string& name, engine::Rect r, const std::string& sprite,
                            engine::GameObject& parent);

}  // namespace lumen_test
