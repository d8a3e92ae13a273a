#pragma once

#include <filesystem>
#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine::sdl {

// Sprites by name, loaded once from `<folder>/<name>.png` and kept for the life of the window. A name with no
// file (or not a plain file name) gets the placeholder, a magenta checkerboard nobody can miss, and one log line.
class SpriteCache {
 public:
  struct Sprite {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    bool placeholder = false;
  };

  SpriteCache(SDL_Renderer* renderer, std::filesystem::path folder);
  ~SpriteCache();
  SpriteCache(const SpriteCache&) = delete;
  SpriteCache& operator=(const SpriteCache&) = delete;

  const Sprite& Get(const std::string& name);
  // A plain white texture, for images without a sprite (a tinted rectangle).
  const Sprite& White();
  [[nodiscard]] size_t size() const { return sprites_.size(); }

  [[nodiscard]] static bool IsPlainName(const std::string& name);

 private:
  Sprite Load(const std::string& name) const;
  Sprite MakeSolid(bool checker) const;

  SDL_Renderer* renderer_;
  std::filesystem::path folder_;
  std::unordered_map<std::string, Sprite> sprites_;
  Sprite white_;
  Sprite placeholder_;
};

}  // namespace engine::sdl
