#pragma once

#include <utility>

#include <cstdint>
#include <map>

#include "engine/core/Vector.h"

union SDL_Event;

namespace engine {
class World;
}

namespace engine::sdl {

class GameWindow;
class MixerAudioDevice;

// Turns the window's events into the world's: mouse and fingers into the pointer, the touches and UI taps;
// Escape and the phone's back key into the back key; typed text into the on-screen keyboard; closing into
// quit, minimising into pause (and the time away passes on the world's clock), F11 into full screen.
class EventPump {
 public:
  EventPump(World& world, GameWindow& window, MixerAudioDevice* audio) : world_(&world), window_(&window), audio_(audio) {}

  // Handles every waiting event. Returns false once the world is to stop.
  bool Pump();
  void Handle(const SDL_Event& event);
  [[nodiscard]] bool minimised() const { return minimised_; }
  // Whether the window was shown, uncovered or resized since the last call: its pixels must all be drawn again.
  bool TakeExposed() { return std::exchange(exposed_, false); }
  // Keeps SDL's text input on exactly while the game's keyboard is showing.
  void SyncTextInput();

 private:
  Vector2 ToScreen(float windowX, float windowY) const;  // window points -> screen pixels, y up
  Vector2 ToCanvas(Vector2 screen) const;
  void Pause(bool paused);
  int FingerIndex(int64_t sdlFinger, bool allocate);

  World* world_;
  GameWindow* window_;
  MixerAudioDevice* audio_;
  bool minimised_ = false;
  bool exposed_ = false;
  uint64_t pausedAt_ = 0;
  bool textInput_ = false;
  std::map<int64_t, int> fingers_;
};

}  // namespace engine::sdl
