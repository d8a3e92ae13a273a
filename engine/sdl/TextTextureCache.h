#pragma once

#include <memory>
#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine::sdl {

class FontSet;

// Rendered stretches of text, white on transparent (the draw colour tints them), kept while they are drawn:
// an entry not used for a few seconds of frames is freed, so counters that change every frame do not pile up.
class TextTextureCache {
 public:
  struct Entry {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    long long lastUsed = 0;
  };

  TextTextureCache(SDL_Renderer* renderer, std::shared_ptr<const FontSet> fonts);
  ~TextTextureCache();
  TextTextureCache(const TextTextureCache&) = delete;
  TextTextureCache& operator=(const TextTextureCache&) = delete;

  // Null texture for empty text or a font that failed.
  const Entry& Get(int face, int pixelSize, const std::string& text);
  // Called once per drawn frame.
  void EndFrame();
  [[nodiscard]] size_t size() const { return entries_.size(); }

 private:
  SDL_Renderer* renderer_;
  std::shared_ptr<const FontSet> fonts_;
  bool software_ = false;  // textures the software window blends itself
  std::unordered_map<std::string, Entry> entries_;
  long long frame_ = 0;
  Entry empty_;
};

}  // namespace engine::sdl
