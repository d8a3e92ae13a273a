#pragma once

#include "engine/core/Component.h"
#include "game/core/events/InputEvents.h"

namespace engine {
class Text;
}

class MailingListScreen;

// The mailing list's e-mail field: at most 50 letters, typed as they are. A non-empty answer is shown in the field and kept by the screen.
class EmailKeyboardUpdate final : public engine::Component {
 public:
  engine::Text* m_NameText = nullptr;
  MailingListScreen* m_MailScreen = nullptr;

  void OnEditEmailButtonPress();

 protected:
  void OnDisable() override;

 private:
  void OnKeyboardInput(const CEventPlayer_WaitForKeyboardInput& evt);
};
