#pragma once

#include "engine/core/Component.h"

// The device back key (Escape) opens the close-game prompt. On Android the back key already reaches the game
// as the shop's back event, which opens the quit confirmation; answering there too would open two prompts for
// one press, so there this watcher stays quiet.
class CloseApp final : public engine::Component {
 protected:
  void Update() override;
};
