/*
 * Counts the copies granted per sprite within a window of frames; the fifth request flips the
 * sprite to refusing until one key comes back in the very next frame.
 */
#include "engine/sdl/CopyChurn.h"

namespace engine::sdl {

bool CopyChurn::MayCopy(const std::string& sprite, const std::string& key, long long frame) {
  Sprite& s = sprites_[sprite];
  if (s.changing) {
    if (s.key == key && s.frame == frame - 1) {  // it held still for a frame
      s = {};
      s.since = frame;
      return true;
    }
    if (s.frame != frame) s.key = key, s.frame = frame;
    return false;
  }
  if (frame - s.since > kWindow) s.since = frame, s.newCopies = 0;
  if (++s.newCopies <= kMaxNewCopies) return true;
  s.changing = true;
  s.key = key;
  s.frame = frame;
  return false;
}

}  // namespace engine::sdl
