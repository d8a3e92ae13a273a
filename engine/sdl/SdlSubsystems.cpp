#include "engine/sdl/SdlSubsystems.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "engine/core/Log.h"

namespace engine::sdl {

SdlSubsystems::~SdlSubsystems() {
  if (ttf_) TTF_Quit();
  if (image_) IMG_Quit();
  if (audio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool SdlSubsystems::Init(bool audio, std::string& error) {
  // A phone app keeps the screen on and takes touches as fingers; mouse clicks must not become fingers.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = std::string("cannot start SDL video: ") + SDL_GetError();
    return false;
  }
  video_ = true;
  if (audio) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
      audio_ = true;
    } else {
      Log().warn("No sound: SDL audio did not start ({})", SDL_GetError());
    }
  }
  if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
    error = std::string("cannot start SDL_image for PNG: ") + IMG_GetError();
    return false;
  }
  image_ = true;
  if (TTF_Init() != 0) {
    error = std::string("cannot start SDL_ttf: ") + TTF_GetError();
    return false;
  }
  ttf_ = true;
  return true;
}

}  // namespace engine::sdl
