/*
 * Drains SDL's queue and passes each event on to the world's pointer, touches, keys, on-screen
 * keyboard, pause state or quit flag. Pump first brings SDL's text input in line with the
 * keyboard, then hands the events one at a time to Handle, which sorts them. Mouse presses go
 * through ToScreen for Input and then ToCanvas for the UI, so both see the same spot. Minimising,
 * focus changes and app switching share Pause; fingers_ lasts from one Pump to the next, so a
 * touch keeps its number.
 */
#include "engine/sdl/EventPump.h"

#include <algorithm>
#include <string>

#include <SDL.h>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/platform/WindowKeys.h"
#include "engine/sdl/GameWindow.h"
#include "engine/sdl/Letterbox.h"
#include "engine/sdl/MixerAudioDevice.h"
#include "engine/sdl/ScreenshotKey.h"
#include "engine/services/Keyboard.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiInput.h"

namespace engine::sdl {

namespace {

bool IsBackKey(SDL_Keycode key) { return key == SDLK_ESCAPE || key == SDLK_AC_BACK; }

// Leaves `out` untouched when it returns false, so callers must test the result first.
bool GameKey(SDL_Keycode key, KeyCode& out) {
  switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: out = KeyCode::Escape; return true;
    case SDLK_SPACE: out = KeyCode::Space; return true;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: out = KeyCode::Return; return true;
    case SDLK_BACKSPACE: out = KeyCode::Backspace; return true;
    case SDLK_TAB: out = KeyCode::Tab; return true;
    default: return false;
  }
}

}  // namespace

// Window points count down from the top and may each cover several pixels; the result is in output
// pixels counted up from the bottom. With 2 pixels per point and an output 1440 high, (100, 50)
// becomes (200, 1340).
Vector2 EventPump::ToScreen(float windowX, float windowY) const {
  int w = 0, h = 0;
  window_->OutputSize(w, h);
  const float k = window_->PixelsPerPoint();
  return {windowX * k, static_cast<float>(h) - windowY * k};
}

// Takes what ToScreen returns and turns y back to counting down from the top before the letterbox
// maps it.
Vector2 EventPump::ToCanvas(Vector2 screen) const {
  int w = 0, h = 0;
  window_->OutputSize(w, h);
  const Letterbox box = Letterbox::Fit(Canvas::kDefaultReferenceSize, w, h);
  return box.PixelToCanvas({screen.x, static_cast<float>(h) - screen.y});
}

int EventPump::FingerIndex(int64_t sdlFinger, bool allocate) {
  if (const auto it = fingers_.find(sdlFinger); it != fingers_.end()) return it->second;
  // A move or lift of a finger whose press was not seen gets -1, and Handle drops it.
  if (!allocate) return -1;
  int index = 0;  // the lowest id not in use, as phones number fingers
  while (std::any_of(fingers_.begin(), fingers_.end(), [&](const auto& f) { return f.second == index; })) ++index;
  // With 0, 1 and 2 held and 1 lifted, the next finger gets 1.
  fingers_[sdlFinger] = index;
  return index;
}

void EventPump::Pause(bool paused) {
  // Several events can report one absence, such as minimising and then losing focus; repeats stop
  // here, so pausedAt_ keeps the time of the first.
  if (paused == world_->IsPaused()) return;
  if (paused) {
    pausedAt_ = SDL_GetTicks64();
  } else if (auto* manual = dynamic_cast<ManualClock*>(&world_->GetClock())) {
    // A clock that moves with frames would lose the time away; a phone's clock does not.
    manual->Advance(static_cast<double>(SDL_GetTicks64() - pausedAt_) / 1000.0);
  }
  if (audio_ != nullptr) audio_->SetPaused(paused);
  world_->SetPaused(paused);
}

void EventPump::SyncTextInput() {
  const bool want = Keyboard::Of(*world_).IsVisible();
  if (want == textInput_) return;
  textInput_ = want;
  if (want) {
    SDL_StartTextInput();
  } else {
    SDL_StopTextInput();
  }
}

bool EventPump::Pump() {
  SyncTextInput();
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    Handle(event);
    // Events behind the one that quit stay in the queue unhandled.
    if (world_->IsQuitting()) return false;
  }
  return !world_->IsQuitting();
}

void EventPump::Handle(const SDL_Event& e) {
  Input& input = Input::Of(*world_);
  Keyboard& keyboard = Keyboard::Of(*world_);
  auto& keys = world_->Static<WindowKeys>();
  switch (e.type) {
    case SDL_QUIT:
      world_->Quit();
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      Pause(true);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      Pause(false);
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          world_->Quit();
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
          minimised_ = true;
          Pause(true);
          break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          exposed_ = true;
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
          exposed_ = true;
          if (minimised_) {
            minimised_ = false;
            Pause(false);
          }
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          keyboard.LoseFocus();
          // A game that must not run in the background pauses when the player turns to another window.
          if (!Screen::Of(*world_).runInBackground()) Pause(true);
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          // A minimised window stays paused even if it gains focus; the restored, maximised or
          // shown event clears minimised_ and resumes.
          if (!minimised_) Pause(false);
          break;
        default:
          break;
      }
      break;
    case SDL_KEYDOWN: {
      const SDL_Keycode key = e.key.keysym.sym;
      if (key == SDLK_F11 && e.key.repeat == 0) {
        window_->ToggleFullscreen();
        break;
      }
      if (key == SDLK_F12 && e.key.repeat == 0) {  // players share their pulls
        RequestScreenshotToPictures(*world_);
        break;
      }
      if (keyboard.IsVisible()) {  // typing: these keys belong to the text, not to the game
        if (key == SDLK_BACKSPACE) keyboard.Backspace();
        if (key == SDLK_RETURN || key == SDLK_KP_ENTER) keyboard.Submit();
        if (IsBackKey(key)) keyboard.Cancel();
        // Keys not listed here go on below even while typing, so the arrows still add their steps.
        if (key == SDLK_BACKSPACE || key == SDLK_RETURN || key == SDLK_KP_ENTER || IsBackKey(key)) break;
      }
      // Steps add up and key repeats count, so a held arrow goes on stepping; a Left and a Right
      // cancel out.
      if (key == SDLK_LEFT || key == SDLK_PAGEUP) keys.horizontal -= 1;
      if (key == SDLK_RIGHT || key == SDLK_PAGEDOWN) keys.horizontal += 1;
      if (key == SDLK_UP) keys.vertical += 1;
      if (key == SDLK_DOWN) keys.vertical -= 1;
      KeyCode code{};
      if (e.key.repeat == 0 && GameKey(key, code)) input.FeedKeyDown(code);
      break;
    }
    case SDL_KEYUP: {
      KeyCode code{};
      if (GameKey(e.key.keysym.sym, code)) input.FeedKeyUp(code);
      break;
    }
    case SDL_TEXTINPUT:
      if (keyboard.IsVisible()) keyboard.Type(e.text.text);
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button == SDL_BUTTON_LEFT) {
        const Vector2 at = ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
        input.FeedPointerDown(at);
        UiInput::PointerDown(*world_, ToCanvas(at));
      }
      break;
    case SDL_MOUSEMOTION:
      input.FeedPointerMove(ToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.button == SDL_BUTTON_LEFT) {
        const Vector2 at = ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
        input.FeedPointerUp(at);
        UiInput::PointerUp(*world_, ToCanvas(at));
      }
      break;
    case SDL_MOUSEWHEEL:
      keys.wheel += e.wheel.preciseY * (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      input.SetTouchSupported(true);
      int w = 0, h = 0;
      window_->OutputSize(w, h);
      // SDL gives finger positions as fractions of the window from its top left, so only the
      // output size is needed: (0.5, 0.25) on 1280 by 720 becomes (640, 540).
      const Vector2 at{e.tfinger.x * static_cast<float>(w), (1.0f - e.tfinger.y) * static_cast<float>(h)};
      const int id = FingerIndex(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
      if (id < 0) break;
      const TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                               : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                        : TouchPhase::Moved;
      input.FeedTouch(id, phase, at);
      // Freed only after the Ended touch is fed with its number; from here on the next finger down
      // may take it.
      if (e.type == SDL_FINGERUP) fingers_.erase(e.tfinger.fingerId);
      break;
    }
    default:
      break;
  }
}

}  // namespace engine::sdl
