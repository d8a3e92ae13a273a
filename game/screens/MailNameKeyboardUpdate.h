#pragma once

#include "engine/core/Component.h"
#include "game/core/events/FlowEvents.h"
#include "game/core/events/InputEvents.h"

namespace engine {
class Text;
}

class MailingListScreen;

// The mailing list's name field: at most 30 letters, with "_", "," and "`" as spaces; it starts with the player's name. A non-empty answer is shown in the field and kept by the screen.
class MailNameKeyboardUpdate final : public engine::Component {
 public:
  engine::Text* m_NameText = nullptr;
  MailingListScreen* m_MailScreen = nullptr;

  void OnEditNameButtonPress();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnKeyboardInput(const CEventPlayer_WaitForKeyboardInput& evt);
  void OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded& evt);
};
