#pragma once

namespace engine {

// What a desktop window has beyond a phone's input: the arrow and page keys and the mouse wheel, as this
// frame's steps. The window fills it in the world's statics (`world.Static<WindowKeys>()`) before each frame;
// a scene that offers these (a page that turns) reads it, and anyone may set it to act as the window would.
// Plain data with no SDL in it, so reading it needs no window.
struct WindowKeys {
  int horizontal = 0;  // right and page-down steps minus left and page-up steps
  int vertical = 0;    // up minus down
  float wheel = 0.0f;  // wheel notches, positive away from the player

  void Clear() { *this = {}; }
};

}  // namespace engine
