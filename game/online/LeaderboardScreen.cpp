/*
 * Shows the season leaderboard and keeps the player's row current with points the server has not
 * confirmed. Opening the screen shows a loading panel and asks BackendLogin for rows, and the
 * answer arrives as an event, fresh or cached. The handler copies the rows, takes over the
 * player's confirmed points and has ArrangeRows merge the live total and fill the row widgets. The
 * screen hears the event only while enabled, since its listeners are added and removed with it.
 */
#include "game/online/LeaderboardScreen.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/cards/CardUI.h"
#include "game/cards/InventoryBase.h"
#include "game/core/CEventManager.h"
#include "game/online/BackendLogin.h"
#include "game/online/LeaderboardRows.h"
#include "game/online/LeaderboardUI.h"
#include "game/online/SeasonChampion.h"
#include "game/player/CPlayerData.h"
#include "game/services/SoundManager.h"

namespace {
// Exclusive: a leaderboard answer sends the cached points from 101 upwards, while Init sends any
// amount above 0.
constexpr int kSendCacheAbove = 100;
}

LeaderboardScreen::LeaderboardScreen() {
  m_CloseIfScreenOpened = true;
  m_ResetScrollPosOnOpen = true;
  m_InitParentToPoolGrp = true;
  m_EvalSliderMaxOnInit = true;
  m_MaximizePosY = -100.0f;
  m_MaxPosX = 5000.0f;
  m_MinHardLimit = 100.0f;
  m_MaxHardLimit = 100.0f;
}

// Confirmed plus cached points, so 500 confirmed and 30 cached show as 530.
int LeaderboardScreen::PlayerTotal() { return CPlayerData::S().m_GlobalPoint + CPlayerData::S().m_GlobalPointCached; }

void LeaderboardScreen::OnEnable() {
  GenericSliderScreen::OnEnable();
  CEventManager::AddListener(this, &LeaderboardScreen::OnGetLeaderboardSuccess);
  CEventManager::AddListener(this, &LeaderboardScreen::OnPressBackButton);
}

// Has to remove exactly the listeners OnEnable added, or events would still be delivered to a
// disabled screen.
void LeaderboardScreen::OnDisable() {
  GenericSliderScreen::OnDisable();
  CEventManager::RemoveListener(this, &LeaderboardScreen::OnGetLeaderboardSuccess);
  CEventManager::RemoveListener(this, &LeaderboardScreen::OnPressBackButton);
}

void LeaderboardScreen::Init() {
  GenericSliderScreen::Init();
  // Repeated in OnOpenScreen, so the typed list is filled by whichever runs first and built only
  // while it is empty.
  if (m_LeaderboardUIList.empty()) m_LeaderboardUIList = CastUIListTo<LeaderboardUI>();
  if (CPlayerData::S().m_GlobalPointCached > 0) BackendLogin::Server_AddGlobalPoint(CPlayerData::S().m_GlobalPointCached);
}

void LeaderboardScreen::OnOpenScreen() {
  GenericSliderScreen::OnOpenScreen();
  if (m_LeaderboardUIList.empty()) m_LeaderboardUIList = CastUIListTo<LeaderboardUI>();
  // Rank -1 means no place yet. The total is known locally and can be shown before the server
  // answers.
  if (m_PlayerLeaderboardUI != nullptr)
    m_PlayerLeaderboardUI->UpdateUI(true, -1, PlayerTotal(), CPlayerData::PlayerName());
  // Switched on before the request, because the handler for the answer is what switches it off.
  if (m_LoadingScreen != nullptr) m_LoadingScreen->SetActive(true);
  if (BackendLogin* login = BackendLogin::Instance(); login != nullptr) login->GetGlobalLeaderboard();
}

// A success may come without rows. The list from the last answer then stays as it is, and only the
// loading panel, the sending of points and the slider are dealt with.
void LeaderboardScreen::OnGetLeaderboardSuccess(const CServerEvent_GetLeaderboardSuccess& evt) {
  if (evt.m_LeaderboardType != ELeaderboardType::GlobalPoint || !evt.m_IsSuccess) return;
  if (m_LoadingScreen != nullptr) m_LoadingScreen->SetActive(false);
  if (evt.m_GetLeaderboardResult.has_value()) {
    m_LeaderboardDataList.clear();
    m_IsPlayerInServerLeaderboard = false;
    const std::string me = BackendLogin::PlayerBackendID();
    for (const LeaderboardData& row : evt.m_GetLeaderboardResult->m_Rows) {
      m_LeaderboardDataList.push_back(row);
      // The empty check keeps a player without an id from being matched to a row that has none.
      if (row.backendID == me && !me.empty()) {
        m_IsPlayerInServerLeaderboard = true;
        m_PlayerLeaderboardData = row;
        // Stored before PlayerTotal is called below, so the player's own row and ArrangeRows add
        // the cached points to the new confirmed value.
        CPlayerData::S().m_GlobalPoint = row.statValue;
        if (m_PlayerLeaderboardUI != nullptr)
          m_PlayerLeaderboardUI->UpdateUI(true, row.position, PlayerTotal(), CPlayerData::PlayerName());
      }
    }
    ArrangeRows();
  }
  if (CPlayerData::S().m_GlobalPointCached > kSendCacheAbove)
    BackendLogin::Server_AddGlobalPoint(CPlayerData::S().m_GlobalPointCached);
  ResetSliderMaxPos();
}

// Hides all widgets first, so rows left from a longer earlier list do not remain visible.
// m_LeaderboardDataList itself stays in server form, because PlacePlayer receives a copy, and this
// can be run again whenever the total changes.
void LeaderboardScreen::ArrangeRows() {
  m_ActiveLeaderboardUIList.clear();
  for (LeaderboardUI* row : m_LeaderboardUIList) row->gameObject().SetActive(false);
  const std::string me = BackendLogin::PlayerBackendID();
  const auto rows = LeaderboardRows::PlacePlayer(m_LeaderboardDataList, me, CPlayerData::PlayerName(), PlayerTotal());
  size_t widget = 0;
  for (const LeaderboardData& row : rows) {
    // PlacePlayer can return one row more than the server sent, so the widgets may run out first;
    // the lowest rows are then left out.
    if (widget >= m_LeaderboardUIList.size()) break;
    LeaderboardUI* ui = m_LeaderboardUIList[widget++];
    ui->UpdateUI(row.backendID == me, row.position, row.statValue, row.playerName);
    // Shown rows stack from the top of the list in their order.
    if (auto* rt = ui->gameObject().GetComponent<engine::RectTransform>(); rt != nullptr)
      rt->SetAnchoredPosition({0.0f, -m_RowPitch * static_cast<float>(m_ActiveLeaderboardUIList.size())});
    ui->gameObject().SetActive(true);
    // Added only after the row is positioned, because the list's size serves as the row's index:
    // with a pitch of 130 the first three rows sit at 0, -130 and -260.
    m_ActiveLeaderboardUIList.push_back(ui);
  }
  // The end marker goes one pitch below the last row, at -390 for three rows with a pitch of 130.
  if (m_ScrollEndPos != nullptr)
    m_ScrollEndPos->SetAnchoredPosition({0.0f, -m_RowPitch * static_cast<float>(m_ActiveLeaderboardUIList.size())});
}

// The reward card is filled again on each press, before the panel is shown, so it follows the
// current m_LeaderboardVersion.
void LeaderboardScreen::OnPressInfoButton() {
  SoundManager::GenericMenuOpen();
  if (m_CardReward != nullptr) {
    const EMonsterType type = SeasonChampion::ForVersion(CPlayerData::S().m_LeaderboardVersion, m_LeaderboardVersionOffset);
    m_CardReward->SetCardUI(InventoryBase::GetMonsterData(type), false);
    m_CardReward->SetCardBorder(ECardBorderType::Base);
    m_CardReward->SetAsFoil(true);
    m_CardReward->SetAsChampionCard();
  }
  if (m_InfoScreen != nullptr) m_InfoScreen->SetActive(true);
}

void LeaderboardScreen::OnPressCloseInfoScreen() {
  SoundManager::GenericMenuClose();
  if (m_InfoScreen != nullptr) m_InfoScreen->SetActive(false);
}

void LeaderboardScreen::OnPressInfoPointButton() {
  SoundManager::GenericMenuOpen();
  if (m_InfoPointScreen != nullptr) m_InfoPointScreen->SetActive(true);
}

void LeaderboardScreen::OnPressCloseInfoPointScreen() {
  SoundManager::GenericMenuClose();
  if (m_InfoPointScreen != nullptr) m_InfoPointScreen->SetActive(false);
}

// Closes one layer per press, the info panel first, then the points panel, then the screen itself.
// While the champion screen is active on top, this handler leaves the leaderboard open.
void LeaderboardScreen::OnPressBackButton(const CEventPlayer_OnPressBackButton& evt) {
  if (evt.m_IsAtMainMenu || !m_IsScreenOpen) return;
  if (m_InfoScreen != nullptr && m_InfoScreen->activeSelf()) {
    OnPressCloseInfoScreen();
  } else if (m_InfoPointScreen != nullptr && m_InfoPointScreen->activeSelf()) {
    OnPressCloseInfoPointScreen();
  } else if (m_CollectionChampionScreen == nullptr || !m_CollectionChampionScreen->activeInHierarchy()) {
    CloseScreen();
  }
}
