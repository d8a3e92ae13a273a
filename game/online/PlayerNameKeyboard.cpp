/*
 * Runs one keyboard input at a time across frames. StartInput opens the keyboard and adds a frame
 * hook; Watch polls the status through that hook, and Finish removes it, closes the keyboard and
 * queues the text. The hook number in Waiting doubles as the busy flag, with -1 meaning idle.
 */
#include "game/online/PlayerNameKeyboard.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/services/Keyboard.h"
#include "game/core/CEventManager.h"
#include "game/core/events/InputEvents.h"

namespace {

struct Waiting {
  int hook = -1;
  bool check = false;
};

void Finish(engine::World& world, const std::string& text) {
  Waiting& waiting = world.Static<Waiting>();
  world.RemoveFrameHook(waiting.hook);
  waiting.hook = -1;
  engine::Keyboard::Of(world).Close();
  CEventManager::Queue<CEventPlayer_WaitForKeyboardInput>(text);
}

void Watch(engine::World& world) {
  engine::Keyboard& keyboard = engine::Keyboard::Of(world);
  switch (keyboard.status()) {
    case engine::Keyboard::Status::Done:
    // Losing focus counts as done, so the text typed so far is kept.
    case engine::Keyboard::Status::LostFocus: {
      std::string text = keyboard.text();
      if (world.Static<Waiting>().check) std::replace_if(text.begin(), text.end(), [](char c) {
          return c == '_' || c == ',' || c == '`';
        }, ' ');
      Finish(world, text);
      break;
    }
    case engine::Keyboard::Status::Canceled:
    case engine::Keyboard::Status::Closed:
      Finish(world, "");
      break;
    default:
      break;
  }
}

}  // namespace

bool PlayerNameKeyboard::StartInput(const std::string& startText, int maxLength, bool isHidden,
                                    bool doSpecialCharacterCheck) {
  engine::World& world = engine::World::Require();
  Waiting& waiting = world.Static<Waiting>();
  if (waiting.hook >= 0) return false;
  engine::Keyboard::Request request;
  request.text = startText;
  request.secure = isHidden;
  // A limit of 0 or below falls back to 1000 characters.
  request.characterLimit = maxLength > 0 ? maxLength : 1000;
  if (!engine::Keyboard::Of(world).Open(request)) return false;
  // Set only after the keyboard has opened, so a failed start stays idle and a later call can try
  // again.
  waiting.check = doSpecialCharacterCheck;
  waiting.hook = world.AddFrameHook([&world] { Watch(world); });
  return true;
}
