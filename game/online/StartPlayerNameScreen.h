#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"

class CEventPlayer_GameDataFinishLoaded;
class CEventPlayer_OnCloseOfflineReportScreen;
class CEventPlayer_OnPressBackButton;
class CServerEvent_LoginFailed;
class CServerEvent_UpdateDisplayNameStatus;
class PlayerRenameUI;
class StreamingChatScreen;

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The first-run screen that names the shop. It opens once the tutorial is done while the name is still not a
// valid one, and will not close on an invalid name: a random one is made and sent instead.
class StartPlayerNameScreen final : public engine::Component {
 public:
  void OpenScreen();
  void CloseScreen();
  void OnPressConfirmName();
  void OnPressConfirmScreenYes();
  void OnPressConfirmScreenNo();
  void UpdateStoreName();
  [[nodiscard]] nlohmann::json Dump() const;

  engine::GameObject* m_ScreenGroup = nullptr;
  engine::GameObject* m_ConfirmGroup = nullptr;
  bool m_IsUpdateNameSuccess = false;
  PlayerRenameUI* m_RenameUI = nullptr;
  std::vector<engine::Text*> m_NameTextUpdateList;
  engine::Text* m_ConfirmName = nullptr;
  bool m_IsScreenOpen = false;
  StreamingChatScreen* m_StreamingChatScreen = nullptr;

 protected:
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  void CheckShowScreen(bool isLoginFailed);
  void RefreshChannelName();
  void OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded& evt);
  void OnCloseOfflineReportScreen(const CEventPlayer_OnCloseOfflineReportScreen& evt);
  void OnLoginFailed(const CServerEvent_LoginFailed& evt);
  void OnUpdateDisplayNameStatus(const CServerEvent_UpdateDisplayNameStatus& evt);
  void OnPressBackButton(const CEventPlayer_OnPressBackButton& evt);
};
