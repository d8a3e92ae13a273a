#include "engine/sdl/SdlSubsystems.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <string_view>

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
  // With no display that answers, SDL falls back to drawing offscreen: the player would see nothing at all and
  // the game would run on unseen. Drawing offscreen is only right when it was asked for.
  const std::string_view driver = SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "";
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if ((driver == "offscreen" || driver == "dummy") &&
      (asked == nullptr || std::string_view(asked).find(driver) == std::string_view::npos)) {
    const char* display = SDL_getenv("DISPLAY");
    error = std::string("no display could be opened (DISPLAY=") + (display != nullptr ? display : "") +
            "); SDL_VIDEODRIVER=offscreen draws without one";
    return false;
  }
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
