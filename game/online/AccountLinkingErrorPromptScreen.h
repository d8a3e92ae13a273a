#pragma once

#include "engine/core/Component.h"
#include "game/core/events/CardEvents.h"
#include "game/core/events/ServerEvents.h"

namespace engine {
class GameObject;
}

// Asks the player whether this device, already linked to another shop, should move to the one signed in now.
// Moving it force-links the device's id; cancelling leaves both accounts as they are.
class AccountLinkingErrorPromptScreen final : public engine::Component {
 public:
  // Scene data.
  engine::GameObject* m_DevicePromptGrp = nullptr;
  engine::GameObject* m_GameServicePromptGrp = nullptr;

  void OnPressForceLink();
  void OnPressCancel();
  void CloseScreen();
  [[nodiscard]] bool IsOpen() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnDeviceAlreadyLinkedPrompt(const CServerEvent_DeviceAlreadyLinkedPrompt& evt);
  void OnPressBackButton(const CEventPlayer_OnPressBackButton& evt);
};
