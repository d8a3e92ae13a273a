#pragma once

#include <string>
#include <unordered_map>

struct SDL_Texture;

namespace engine::sdl {

// How far in from its edges a rounded picture's see-through pixels reach, per picture and size (software
// renderer): the box shrunk by that much is opaque all through, a tighter core than the two bands beside its
// corner squares.
class EdgeDepths {
 public:
  // For a copy whose see-through pixels all lie in its corner squares of `cornerSide` (> 0): one more than the
  // largest distance from a see-through pixel to its nearest edge, read from the copy's own pixels; `cornerSide`
  // when they cannot be read. `key` names the picture at this size: a copy's pixels never change.
  int Of(const std::string& key, SDL_Texture* texture, int cornerSide);

  // Sizes kept at most; past it the table starts afresh (a picture tweened through many sizes).
  static constexpr size_t kMaxKept = 4096;

 private:
  std::unordered_map<std::string, int> depths_;
};

}  // namespace engine::sdl
