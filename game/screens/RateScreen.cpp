/*
 * Asks the player to rate the game and pays gems when the server accepts the rating. The prompt
 * opens by request or after the offline report, starts with a question and leads to a rate or a
 * feedback panel. CloseScreen is the common exit: it marks the player as asked and frees the page
 * slider. The server's answer arrives separately, possibly after the screen has closed, and its
 * result is kept in members for OnApplicationPause.
 */
#include "game/screens/RateScreen.h"

#include <string>

#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "game/core/CEventManager.h"
#include "game/core/CGameManager.h"
#include "game/core/GameInstance.h"
#include "game/economy/CurrencyParticleSpawnerManager.h"
#include "game/online/BackendLogin.h"
#include "game/player/CPlayerData.h"
#include "game/services/GameAnalytic.h"
#include "game/services/SoundManager.h"

namespace {

void Show(engine::GameObject* object, bool shown) {
  if (object != nullptr) object->SetActive(shown);
}

// Standard URL escaping with "+" written as "%20", as mail programs read a space.
std::string EscapeForMail(const std::string& text) {
  // The escaper turns a real plus into "%2B", so a "+" left in its result stands for a space: "a
  // b" becomes "a+b", then "a%20b".
  std::string escaped = engine::Application::EscapeURL(text);
  std::string out;
  for (char c : escaped) {
    if (c == '+') out += "%20";
    else out += c;
  }
  return out;
}

}  // namespace

void RateScreen::Start() { Show(m_ScreenGroup, false); }

void RateScreen::OnEnable() {
  CEventManager::AddListener(this, &RateScreen::OnCloseOfflineReportScreen);
  CEventManager::AddListener(this, &RateScreen::OnOpenRateScreen);
  CEventManager::AddListener(this, &RateScreen::OnPressBackButton);
}

void RateScreen::OnDisable() {
  CEventManager::RemoveListener(this, &RateScreen::OnCloseOfflineReportScreen);
  CEventManager::RemoveListener(this, &RateScreen::OnOpenRateScreen);
  // This listener is added by OnPressRate, not by OnEnable; it is removed here in case the answer
  // is still due.
  CEventManager::RemoveListener(this, &RateScreen::OnRateGameCallback);
  CEventManager::RemoveListener(this, &RateScreen::OnPressBackButton);
}

void RateScreen::OnCloseOfflineReportScreen(const CEventPlayer_OnCloseOfflineReportScreen& /*evt*/) {
  if (m_IsScreenOpen) return;
  const auto& player = CPlayerData::S();
  // After the offline report the prompt appears only for a player not yet asked who has more than
  // 5K coins.
  if (!player.m_HasRatedGame && player.m_CoinValue.IsMoreThan(BigNumberValue(ENumberNotation::K, 5.0f))) OpenScreen();
}

// The prompt is a panel like any other: the back key closes it (as "not now") instead of reaching the quit
// confirmation underneath.
void RateScreen::OnPressBackButton(const CEventPlayer_OnPressBackButton& evt) {
  if (!evt.m_IsAtMainMenu && m_IsScreenOpen) CloseScreen();
}

void RateScreen::OnOpenRateScreen(const CEventUI_OpenRateScreen& /*evt*/) { OpenScreen(); }

void RateScreen::OpenScreen() {
  // The rating and its reward go through the server, so the prompt does not open offline.
  if (!GameInstance::S().m_IsOnline) return;
  SoundManager::GenericMenuOpen();
  Show(m_ScreenGroup, true);
  // Back to the question, since the last visit may have ended on the yes or no panel.
  Show(m_QuestionGrp, true);
  Show(m_YesGrp, false);
  Show(m_NoGrp, false);
  GameInstance::S().m_CanDragMainMenuSlider = false;
  m_IsScreenOpen = true;
}

void RateScreen::GoToYesGroup() {
  SoundManager::GenericConfirm();
  Show(m_QuestionGrp, false);
  Show(m_YesGrp, true);
  Show(m_NoGrp, false);
}

void RateScreen::GoToNoGroup() {
  SoundManager::GenericConfirm();
  Show(m_QuestionGrp, false);
  Show(m_YesGrp, false);
  Show(m_NoGrp, true);
}

// The order matters: m_HasRatedGame is set before CloseScreen reports it, and the listener is in
// place before the request goes out, so the answer cannot be missed.
void RateScreen::OnPressRate() {
  m_IsPressingRateGame = true;
  m_HasRatedGame = true;
  SoundManager::GenericConfirm();
  CEventManager::AddListener(this, &RateScreen::OnRateGameCallback);
  BackendLogin::Server_RateGame(true);
  if (CGameManager* manager = CGameManager::S().m_Instance) manager->GoToStoreLink();
  CloseScreen();
}

std::string RateScreen::FeedbackMailUrl(const std::string& address) {
  // Escaping keeps the spaces and the line break from breaking the address: "\r\n" travels as
  // "%0D%0A".
  return "mailto:" + address + "?subject=" + EscapeForMail("TCG Lumen Monster Card Feedback") +
         "&body=" + EscapeForMail("Feedback\r\nYour feedback here:.");
}

void RateScreen::OnPressFeedback() {
  SoundManager::GenericConfirm();
  const std::string address = world().App().Config("feedback_email");
  // Without a configured address no draft is opened, but the screen still closes.
  if (!address.empty()) engine::Application::Of(world()).OpenMailDraft(FeedbackMailUrl(address));
  CloseScreen();
}

void RateScreen::CloseScreen() {
  SoundManager::GenericConfirm();
  CPlayerData::S().m_HasRatedGame = true;  // asked once, whatever the answer
  GameInstance::S().m_CanDragMainMenuSlider = true;
  Show(m_ScreenGroup, false);
  m_IsScreenOpen = false;
  // Reports this component's own flag, true only after OnPressRate, and not the player's flag,
  // which has just been set for any answer.
  GameAnalytic::RateGame(m_HasRatedGame);
}

void RateScreen::OnRateGameCallback(const CServerEvent_ServerRateGameCallback& evt) {
  // One answer is expected per press, so the listener removes itself.
  CEventManager::RemoveListener(this, &RateScreen::OnRateGameCallback);
  m_IsRateSuccess = evt.m_IsSuccess;
  m_GemAmount = evt.m_GemAmount;
  // A failed rating may mean a lost connection, so that is tested instead of paying.
  if (evt.m_IsSuccess) GiveReward(m_GemAmount);
  else BackendLogin::TestConnectionValid();
}

void RateScreen::GiveReward(int gemAmount) {
  // Both the server's answer and a return to the app may call this; m_HasGetGem lets only the
  // first one pay. An amount of zero or less leaves the flag unset, so a later call can still pay.
  if (gemAmount <= 0 || m_HasGetGem) return;
  m_HasGetGem = true;
  GameInstance::S().m_StopCoinGemTextLerp = false;
  CEventManager::Queue<CEventPlayer_AddGem>(gemAmount, false);
  CurrencyParticleSpawnerManager::StartSpawn(ECurrencyType::Gem, gemAmount, false, false);
  CPlayerData::S().m_HasRatedGame = true;
}

// Returning to the app offers the stored reward again; if the answer was already paid out,
// GiveReward does nothing.
void RateScreen::OnApplicationPause(bool paused) {
  // The player usually comes back from the store page this way.
  if (!paused && m_IsRateSuccess) GiveReward(m_GemAmount);
}
