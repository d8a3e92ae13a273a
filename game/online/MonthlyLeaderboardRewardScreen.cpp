/*
 * Shows a player's result for an ended season and collects its reward from the server. The
 * new-month event stores rank and season, then opens one group for ranks 0 to 99, another for
 * other ranks, or collects at once when the stored season is 0. Collecting opens the updating
 * screen and sends a request. Its answer either moves the season in CPlayerData and pays out, or
 * leads to another try until the retries run out.
 */
#include "game/online/MonthlyLeaderboardRewardScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Animation.h"
#include "engine/ui/Text.h"
#include "game/cards/CardUI.h"
#include "game/cards/InventoryBase.h"
#include "game/core/CEventManager.h"
#include "game/core/Localize.h"
#include "game/economy/CurrencyParticleSpawnerManager.h"
#include "game/online/BackendLogin.h"
#include "game/online/SeasonChampion.h"
#include "game/player/CPlayerData.h"
#include "game/player/CloudSaveData.h"
#include "game/screens/UpdatingServerScreen.h"
#include "game/services/SoundManager.h"

void MonthlyLeaderboardRewardScreen::OnEnable() {
  CEventManager::AddListener(this, &MonthlyLeaderboardRewardScreen::OnShowNewMonthLeaderboardScreen);
}

void MonthlyLeaderboardRewardScreen::OnDisable() {
  CEventManager::RemoveListener(this, &MonthlyLeaderboardRewardScreen::OnShowNewMonthLeaderboardScreen);
  // The answer listener is added only when a request goes out; removing it here keeps a late
  // answer from reaching a disabled screen.
  CEventManager::RemoveListener(this, &MonthlyLeaderboardRewardScreen::OnValidateMonthlyRewardCallback);
}

void MonthlyLeaderboardRewardScreen::HideAll() {
  for (engine::GameObject* group : {m_Top100Grp, m_NotTop100Grp, m_NewSeasonGrp, m_ViewCardGrp})
    if (group != nullptr) group->SetActive(false);
}

// Dresses a card as a foil champion; the full-art look is used only for the next season's card.
void MonthlyLeaderboardRewardScreen::ShowChampion(CardUI* card, EMonsterType type, bool fullArt) {
  if (card == nullptr) return;
  card->SetCardUI(InventoryBase::GetMonsterData(type), fullArt);
  card->SetCardBorder(fullArt ? ECardBorderType::FullArt : ECardBorderType::Base);
  card->SetAsFoil(true);
  card->SetAsChampionCard();
}

void MonthlyLeaderboardRewardScreen::OnShowNewMonthLeaderboardScreen(
    const CServerEvent_ShowNewMonthLeaderboardScreen& evt) {
  // Stored before the tutorial check, so these follow the latest event even when nothing is shown.
  m_Ranking = evt.m_Rank;
  m_Point = evt.m_Point;
  m_LeaderboardVersion = evt.m_Version;
  if (!CPlayerData::S().m_HasFinishedTutorial) {
    HideAll();
    return;
  }
  if (m_CollectLaterText != nullptr) m_CollectLaterText->gameObject().SetActive(false);
  m_IsCollectingUnseen = false;
  // Ranks count from 0, so 0 to 99 is the top 100 and rank 0 is written as 1.
  if (m_Ranking >= 0 && m_Ranking <= 99) {
    if (m_LastMonthRankText != nullptr) m_LastMonthRankText->SetText(std::to_string(m_Ranking + 1));
    if (m_GemRewardText != nullptr) m_GemRewardText->SetText(std::to_string(SeasonChampion::ShownGems(m_Ranking)));
    // The card is picked from the stored season, not the event's, and kept for the card view and
    // for AddChampionCard. With season 5 and offset -1 it is (5 - 1) % 189 + 1 = 5.
    m_RewardMonsterType = SeasonChampion::ForVersion(CPlayerData::S().m_LeaderboardVersion, m_LeaderboardVersionOffset);
    ShowChampion(m_CardReward, m_RewardMonsterType, false);
    if (m_Top100Grp != nullptr) m_Top100Grp->SetActive(true);
    SoundManager::GenericMenuOpen();
  } else if (CPlayerData::S().m_LeaderboardVersion != 0) {
    if (m_NotTop100Grp != nullptr) m_NotTop100Grp->SetActive(true);
    SoundManager::GenericMenuOpen();
  } else {
    m_IsCollectingUnseen = true;  // a player who never collected a season: nothing to show first
    OnPressCollect();
  }
}

void MonthlyLeaderboardRewardScreen::OnPressCollect() {
  UpdatingServerScreen::OpenScreen();
  SoundManager::GenericConfirm();
  // Sends the number that will be stored on success, one past the ended season: 4 sends 5.
  BackendLogin::Server_ValidateMonthlyReward(m_Ranking, m_LeaderboardVersion + 1);
  CEventManager::AddListener(this, &MonthlyLeaderboardRewardScreen::OnValidateMonthlyRewardCallback);
}

void MonthlyLeaderboardRewardScreen::OnValidateMonthlyRewardCallback(const CServerEvent_ValidateMonthlyRewardCallback& evt) {
  // Dropped first, because a retry below registers again and one request should have one listener.
  CEventManager::RemoveListener(this, &MonthlyLeaderboardRewardScreen::OnValidateMonthlyRewardCallback);
  if (evt.m_IsSuccess) {
    UpdatingServerScreen::CloseScreen();
    auto& player = CPlayerData::S();
    if (m_Ranking >= 0 && m_Ranking <= 99) CPlayerData::AddChampionCard(m_RewardMonsterType);
    // Must precede OpenNewSeasonScreen, which reads this value to pick the next card.
    player.m_LeaderboardVersion = m_LeaderboardVersion + 1;
    if (BackendLogin::S().m_GlobalPointServer == 0) player.m_GlobalPoint = 0;
    m_FailAttempt = 0;
    if (!m_IsCollectingUnseen) OpenNewSeasonScreen();
    m_IsCollectingUnseen = false;
    // The server's amount is what gets paid; ShownGems only fills the label.
    CurrencyParticleSpawnerManager::StartSpawn(ECurrencyType::Gem, evt.m_GemAmount, false, true);
    CEventManager::Queue<CEventPlayer_AddGem>(evt.m_GemAmount, false);
    CloudSaveData::SaveCloudData();
    return;
  }
  // The first five refusals each send the request again; the sixth ends here.
  if (m_FailAttempt >= kMaxRetries) {
    // The server refuses during its maintenance half hour: let the player go on; the popup returns at the
    // next start, since the stored season has not moved.
    UpdatingServerScreen::CloseScreen();
    if (m_CollectLaterText != nullptr && !m_IsCollectingUnseen) {
      m_CollectLaterText->SetText(Localize("The reward will be collected at your next visit."));
      m_CollectLaterText->gameObject().SetActive(true);
    }
    // The next collect starts with a full set of retries.
    m_FailAttempt = 0;
    m_IsCollectingUnseen = false;
    return;
  }
  ++m_FailAttempt;
  engine::Log().info("ValidateMonthlyRewardCallback failed");
  BackendLogin::Server_ValidateMonthlyReward(m_Ranking, m_LeaderboardVersion + 1);
  CEventManager::AddListener(this, &MonthlyLeaderboardRewardScreen::OnValidateMonthlyRewardCallback);
}

void MonthlyLeaderboardRewardScreen::OpenNewSeasonScreen() {
  ShowChampion(m_NextCardReward, SeasonChampion::ForVersion(CPlayerData::S().m_LeaderboardVersion, m_LeaderboardVersionOffset),
               true);
  if (m_Top100Grp != nullptr) m_Top100Grp->SetActive(false);
  if (m_NotTop100Grp != nullptr) m_NotTop100Grp->SetActive(false);
  if (m_NewSeasonGrp != nullptr) m_NewSeasonGrp->SetActive(true);
  SoundManager::GenericMenuOpen();
}

void MonthlyLeaderboardRewardScreen::OnPressViewCard() {
  if (m_ViewCardGrp != nullptr) m_ViewCardGrp->SetActive(true);
  SoundManager::GenericConfirm();
  // Uses the type picked when the popup opened, so the view keeps the ended season's card even
  // after the stored season has moved on.
  ShowChampion(m_ViewCard, m_RewardMonsterType, false);
  if (m_CardTypeText != nullptr) m_CardTypeText->SetText(Localize("Champion Card"));
  if (m_FoilTextAnim != nullptr) m_FoilTextAnim->Play("FoilText");
  if (m_Glow != nullptr) m_Glow->SetActive(true);
}

void MonthlyLeaderboardRewardScreen::CloseScreen() {
  HideAll();
  SoundManager::GenericMenuClose();
}
