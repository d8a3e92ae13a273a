#pragma once

#include <string>

#include "engine/core/Component.h"

class CEventPlayer_GameDataFinishLoaded;
class CEventPlayer_WaitForKeyboardInput;
class CServerEvent_UpdateDisplayNameStatus;
class StartPlayerNameScreen;

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The shop-name field: the edit button opens the keyboard, a name that passes the rules goes to the backend,
// and a refused one is replaced by the same name with a random number.
class PlayerRenameUI final : public engine::Component {
 public:
  void OnEditNameButtonPress();
  void GenerateRandomName();

  engine::Text* m_NameText = nullptr;
  engine::Text* m_ErrorText = nullptr;
  engine::GameObject* m_UpdatingText = nullptr;
  std::string m_UpdatedName;
  bool m_WaitingInput = false;
  StartPlayerNameScreen* m_StartNameScreen = nullptr;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowError(const std::string& text);
  void SendAndWait(const std::string& name);
  void OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded& evt);
  void OnKeyboardInput(const CEventPlayer_WaitForKeyboardInput& evt);
  void OnUpdateDisplayNameStatus(const CServerEvent_UpdateDisplayNameStatus& evt);
};
