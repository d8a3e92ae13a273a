#pragma once

#include <string>

namespace engine::sdl {

// SDL's video, events and (when asked) audio, with SDL_image and SDL_ttf, for as long as it lives. SDL counts
// its own initialisations, so several hosts in turn (tests) each take and give back their share.
class SdlSubsystems {
 public:
  SdlSubsystems() = default;
  ~SdlSubsystems();
  SdlSubsystems(const SdlSubsystems&) = delete;
  SdlSubsystems& operator=(const SdlSubsystems&) = delete;

  bool Init(bool audio, std::string& error);
  [[nodiscard]] bool audio() const { return audio_; }

 private:
  bool video_ = false;
  bool audio_ = false;
  bool image_ = false;
  bool ttf_ = false;
};

}  // namespace engine::sdl
