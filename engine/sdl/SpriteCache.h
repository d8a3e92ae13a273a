#pragma once

#include <filesystem>
#include <string>
#include <unordered_map>

#include "engine/sdl/CopyChurn.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace engine::sdl {

// Sprites by name, loaded once from `<folder>/<name>.png` and kept for the life of the window. A name with no
// file (or not a plain file name) gets the placeholder, a magenta checkerboard nobody can miss, and one log line.
// For the software renderer, which scales pictures slowly every frame, it also keeps copies resized once to
// the pixel sizes they are drawn at.
class SpriteCache {
 public:
  struct Sprite {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    bool placeholder = false;
    SDL_Surface* surface = nullptr;  // kept for resizing (software renderer only)
    bool opaque = false;             // no see-through pixel (known for the software renderer only)
    // Every see-through pixel lies in the four corner squares of this side (0 when opaque; -1 when they do
    // not, or unknown): a card with rounded corners is opaque everywhere else.
    int cornerSide = -1;
  };

  SpriteCache(SDL_Renderer* renderer, std::filesystem::path folder, bool software = false);
  ~SpriteCache();
  SpriteCache(const SpriteCache&) = delete;
  SpriteCache& operator=(const SpriteCache&) = delete;

  const Sprite& Get(const std::string& name);
  // The sprite at exactly this pixel size when that is cheaper to draw (software renderer), else as loaded.
  // A sprite whose size keeps changing from frame to frame (a burst growing, a card popping in) is given as
  // loaded, for SDL to scale, until one size holds for two frames running: a copy per frame would cost more
  // than drawing it scaled, and each would be kept. SDL scales a blended picture by resizing it the same way
  // first, so both give the same pixels.
  const Sprite& Sized(const std::string& name, int width, int height);
  // Called once per drawn frame: resized copies not drawn for a while are let go.
  void EndFrame();
  // A plain white texture, for images without a sprite (a tinted rectangle).
  const Sprite& White();
  [[nodiscard]] size_t size() const { return sprites_.size(); }
  // Drawn frames so far, as EndFrame counts them.
  [[nodiscard]] long long frame() const { return frame_; }

  [[nodiscard]] static bool IsPlainName(const std::string& name);

 private:
  Sprite Load(const std::string& name) const;
  Sprite MakeSolid(bool checker) const;

  struct SizedCopy {
    Sprite sprite;
    long long lastUsed = 0;
  };

  SDL_Renderer* renderer_;
  std::filesystem::path folder_;
  bool software_;
  std::unordered_map<std::string, Sprite> sprites_;
  std::unordered_map<std::string, SizedCopy> sized_;
  CopyChurn churn_;
  long long frame_ = 0;
  Sprite white_;
  Sprite placeholder_;
};

}  // namespace engine::sdl
