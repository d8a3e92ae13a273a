#pragma once

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Color.h"
#include "game/cards/ECardBorderType.h"
#include "game/cards/MonsterData.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// The one card widget: picture, name, printed numbers, rarity, fame, frame, edition label and foil layer, or
// in champion form a large picture with the name. Set foil and border first, then SetCardUI: the fame and the
// edition label come from the remembered border and foil flag. References are wired by the scene; any that a
// layout does not have stay null and are skipped.
class CardUI : public engine::Component {
 public:
  static constexpr size_t kBorderCount = 6;
  static constexpr size_t kBackgroundCount = 6;
  static constexpr size_t kRarityCount = 5;

  CardUI();

  void SetAsFoil(bool isFoil, bool isDimensionCard = false);
  void SetCardBorder(ECardBorderType cardBorderType);
  void SetCardUI(const MonsterData* data, bool isFullArt = false);
  void SetIsUnlocked(bool isUnlocked);
  void SetAsChampionCard();

  // The generated art's names: "card_frame_<Border>" by border value, "card_bg_<Element>" by element value.
  static std::array<std::string, kBorderCount> DefaultBorderSprites();
  static std::array<std::string, kBackgroundCount> DefaultBackgroundSprites();
  // "card_champion_frame_<Border>": the champion layout's frame, with no banner or window over the picture.
  static std::array<std::string, kBorderCount> DefaultChampionBorderSprites();
  // "rarity_<Rarity>" by rarity value: the mark a player learns to read at a glance.
  static std::string RarityMarkSprite(ERarity rarity);
  // The rarity's colour: its label's ink, and the tint of the glow round the top rarities.
  static engine::Color RarityColor(ERarity rarity);
  // Whether a rarity's cards glow.
  static bool RarityGlows(ERarity rarity) { return rarity >= ERarity::Legendary; }
  static constexpr const char* kCardBackSprite = "card_back";

  engine::GameObject* m_NormalGrp = nullptr;
  engine::GameObject* m_ChampionGrp = nullptr;
  engine::GameObject* m_CardFront = nullptr;  // absent on some layouts
  engine::GameObject* m_CardBack = nullptr;
  engine::GameObject* m_FoilGrp = nullptr;
  engine::GameObject* m_DuplicateSoldGrp = nullptr;
  engine::Image* m_MonsterImage = nullptr;
  engine::Image* m_ChampionMonsterImage = nullptr;
  engine::Image* m_CardBorderImage = nullptr;
  engine::Image* m_CardBGImage = nullptr;
  engine::Text* m_FirstEditionText = nullptr;
  engine::Text* m_MonsterNameText = nullptr;
  engine::Text* m_ChampionMonsterNameText = nullptr;
  engine::Text* m_NumberText = nullptr;
  engine::Text* m_FameText = nullptr;
  engine::Text* m_RarityText = nullptr;
  engine::Text* m_Stat1Text = nullptr;
  engine::Text* m_Stat2Text = nullptr;
  // The rarity at a glance: its mark on the frame and beside the label, and the glow of the top rarities.
  engine::Image* m_RarityMarkImage = nullptr;
  engine::Image* m_RarityIconImage = nullptr;
  engine::GameObject* m_RarityGlowGrp = nullptr;
  engine::Image* m_RarityGlowImage = nullptr;
  std::array<std::string, kBorderCount> m_CardBorderSpriteList;
  std::array<std::string, kBorderCount> m_ChampionBorderSpriteList;
  std::array<std::string, kBackgroundCount> m_CardBGSpriteList;

  const MonsterData* m_MonsterData = nullptr;
  ECardBorderType m_CardBorderType = ECardBorderType::Base;
  bool m_IsFoil = false;
};
