#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// One row of the leaderboard: rank badge or number, shop name and points, with the player's row marked.
class LeaderboardUI final : public engine::Component {
 public:
  // Scene data.
  std::vector<engine::GameObject*> m_RankBadgeList;  // first, second, third, places 4-10, places 11-100
  engine::GameObject* m_PlayerBG = nullptr;
  engine::GameObject* m_NormalBG = nullptr;
  engine::Text* m_RankText = nullptr;
  engine::Text* m_ShopNameText = nullptr;
  engine::Text* m_PointText = nullptr;

  void UpdateUI(bool isPlayer, int rank, int point, const std::string& playerName);
};
