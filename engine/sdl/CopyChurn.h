#pragma once

#include <string>
#include <unordered_map>

namespace engine::sdl {

// Whether a new copy of a sprite (resized, turned) is worth making now. A sprite whose copies keep changing
// from frame to frame (a burst growing, a card flipping) is left to SDL to draw as it goes: a copy made for
// every frame would cost more than the frame and each would be kept. Copies are made again once one of them
// is asked for in two frames running.
class CopyChurn {
 public:
  // `key` names the copy (the sprite with its size or turn); `frame` counts drawn frames.
  bool MayCopy(const std::string& sprite, const std::string& key, long long frame);

  // More new copies of one sprite than this within kWindow frames: its copies keep changing.
  static constexpr int kMaxNewCopies = 4;
  static constexpr long long kWindow = 10;

 private:
  struct Sprite {
    long long since = 0;  // the frame its count of new copies started from
    int newCopies = 0;
    bool changing = false;
    std::string key;  // the copy asked for first in the last frame it was asked while changing
    long long frame = -1;
  };
  std::unordered_map<std::string, Sprite> sprites_;
};

}  // namespace engine::sdl
