/*
 * Fills one leaderboard row in a single pass, taking the rank's text and badge index from
 * LeaderboardRows and skipping text and background fields that are null.
 */
#include "game/online/LeaderboardUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/online/LeaderboardRows.h"

void LeaderboardUI::UpdateUI(bool isPlayer, int rank, int point, const std::string& playerName) {
  if (m_PlayerBG != nullptr) m_PlayerBG->SetActive(isPlayer);
  if (m_NormalBG != nullptr) m_NormalBG->SetActive(!isPlayer);
  if (m_ShopNameText != nullptr) m_ShopNameText->SetText(playerName);
  if (m_RankText != nullptr) m_RankText->SetText(LeaderboardRows::RankText(rank));
  // All badges go off first, so a row filled a second time does not keep the badge of its earlier
  // rank.
  for (engine::GameObject* badge : m_RankBadgeList) badge->SetActive(false);
  const int badge = LeaderboardRows::BadgeOf(rank);
  // An index below 0 or past the list lights no badge.
  if (badge >= 0 && badge < static_cast<int>(m_RankBadgeList.size())) m_RankBadgeList[badge]->SetActive(true);
  // The three medals carry their own numbers; the other badges sit behind the rank text.
  if (m_RankText != nullptr && badge >= 0) m_RankText->gameObject().SetActive(badge >= 3);
  if (m_PointText != nullptr) m_PointText->SetText(std::to_string(point) + " pts");
}
