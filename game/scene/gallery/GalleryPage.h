#pragma once

#include <array>
#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace engine {
class Text;
}

class CardUI;

// The gallery's page: every kind of one monster (six borders, plain and foil), the monster as a champion card
// and as a locked card, with the monster's name, rarity and the fame of each kind. The arrow and page keys,
// the mouse wheel, a sideways swipe and the two arrow buttons turn to the next or previous monster of the
// catalogue, wrapping round at its ends.
class GalleryPage : public engine::Component {
 public:
  static constexpr size_t kKinds = 12;
  // A swipe is a release this far (a fraction of the screen's width) from the press, mostly sideways.
  static constexpr float kSwipeFraction = 0.08f;

  std::array<CardUI*, kKinds> m_KindCards{};  // border = index / 2, foil = index % 2
  std::array<engine::Text*, kKinds> m_KindCaptions{};
  CardUI* m_ChampionCard = nullptr;
  CardUI* m_LockedCard = nullptr;
  engine::Text* m_NameText = nullptr;
  engine::Text* m_RarityText = nullptr;
  engine::Text* m_PageText = nullptr;

  // Shows the monster at a position of the catalogue's shown list (taken modulo its length).
  void ShowMonster(int index);
  void Turn(int steps) { ShowMonster(m_MonsterIndex + steps); }
  [[nodiscard]] int monsterIndex() const { return m_MonsterIndex; }
  // What the page shows, as the headless "gallery" dump prints it.
  [[nodiscard]] nlohmann::json Dump() const;

 protected:
  void Start() override;
  void Update() override;

 private:
  int m_MonsterIndex = 0;
  engine::Vector2 m_PressAt{};
  bool m_Pressed = false;
  float m_Wheel = 0.0f;
};
