#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/core/events/FlowEvents.h"

namespace engine {
class Text;
}

// The mailing-list sign-up: an e-mail and a name field, then the subscribe page of the mailing list's web form
// in the browser. The player counts as subscribed only once that page was opened.
class MailingListScreen final : public engine::Component {
 public:
  engine::GameObject* m_ScreenGroup = nullptr;
  engine::GameObject* m_FieldGroup = nullptr;
  engine::GameObject* m_ConfirmScreenGroup = nullptr;
  engine::Text* m_PlayerNameText = nullptr;
  engine::Text* m_ErrorText = nullptr;
  engine::GameObject* m_EmailButton = nullptr;
  engine::GameObject* m_DevButton = nullptr;
  engine::GameObject* m_UGEmailButton = nullptr;
  engine::GameObject* m_UGDevButton = nullptr;
  std::string m_Email;
  std::string m_PlayerName;

  void OpenScreen();
  void CloseScreen();
  void ConfirmButton();
  void CloseAndGoHowTo();
  void HowToClaimGems();
  void UpdateEmail(const std::string& email) { m_Email = email; }
  void UpdateName(const std::string& name) { m_PlayerName = name; }
  // Opens the subscribe page; false (and the error shown) when the e-mail is invalid or the page did not open.
  bool SendMailingList();
  // A plain mail address, exactly: "name@example.com", no display name, no spaces.
  static bool IsValidEmail(const std::string& email);
  // The subscribe address for an e-mail and a name, both escaped for a URL.
  static std::string SubscribeUrl(const std::string& formAddress, const std::string& email, const std::string& name);

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowError(const std::string& term);
  void OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded& evt);
};
