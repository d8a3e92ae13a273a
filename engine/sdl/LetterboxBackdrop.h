#pragma once

#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/sdl/Letterbox.h"
#include "engine/ui/UiDrawList.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine::sdl {

// What fills the bars beside a letterboxed canvas: the scene's backdrop (the bottom-most picture that covers its
// whole canvas) blurred and darkened, stretched over the window, so a landscape window shows one picture with
// the game in its middle rather than a column between black bars. Nothing is drawn when the canvas fills the
// window or the scene has no such picture.
class LetterboxBackdrop {
 public:
  // How much of the backdrop's light the bars keep.
  static constexpr float kDarken = 0.45f;
  // The blurred copy is this many pixels on its long side: stretched back up, it is soft.
  static constexpr int kBlurredSide = 40;

  LetterboxBackdrop(SDL_Renderer* renderer, std::filesystem::path spritesFolder)
      : renderer_(renderer), folder_(std::move(spritesFolder)) {}
  ~LetterboxBackdrop();
  LetterboxBackdrop(const LetterboxBackdrop&) = delete;
  LetterboxBackdrop& operator=(const LetterboxBackdrop&) = delete;

  void Draw(const std::vector<UiDrawItem>& items, const Letterbox& box, int outputWidth, int outputHeight);
  // The draw list's backdrop: its first upright, unclipped, opaque screen-space image covering its canvas.
  [[nodiscard]] static const UiDrawItem* FindBackdrop(const std::vector<UiDrawItem>& items);

 private:
  SDL_Texture* Blurred(const std::string& sprite);

  SDL_Renderer* renderer_;
  std::filesystem::path folder_;
  std::unordered_map<std::string, SDL_Texture*> blurred_;  // null: the sprite could not be read
};

}  // namespace engine::sdl
