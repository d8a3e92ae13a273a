/*
 * Fills a card's pictures and texts from a monster record plus the border and foil flag kept on
 * the widget. SetCardUI draws the normal layout and reads that kept state, so later changes to
 * border or foil do not refresh fame or the edition label until it runs again. SetAsChampionCard
 * then switches layout and reuses the picture and name already drawn. Null widgets are skipped
 * throughout, so one class serves layouts with different parts.
 */
#include "game/cards/CardUI.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/cards/CardKind.h"
#include "game/cards/InventoryBase.h"
#include "game/core/Localize.h"

namespace {

void Show(engine::GameObject* object, bool visible) {
  if (object != nullptr) object->SetActive(visible);
}

void Write(engine::Text* text, std::string value) {
  if (text != nullptr) text->SetText(std::move(value));
}

void Enable(engine::Text* text) {
  if (text != nullptr) text->SetEnabled(true);
}

}  // namespace

CardUI::CardUI()
    : m_CardBorderSpriteList(DefaultBorderSprites()),
      m_ChampionBorderSpriteList(DefaultChampionBorderSprites()),
      m_CardBGSpriteList(DefaultBackgroundSprites()) {}

std::array<std::string, CardUI::kBorderCount> CardUI::DefaultChampionBorderSprites() {
  std::array<std::string, kBorderCount> sprites = DefaultBorderSprites();
  // Swaps only the prefix, so "card_frame_Gold" becomes "card_champion_frame_Gold". Every default
  // border name must therefore start with exactly "card_frame_".
  for (std::string& s : sprites) s.replace(0, std::string("card_frame_").size(), "card_champion_frame_");
  return sprites;
}

std::string CardUI::RarityMarkSprite(ERarity rarity) {
  static constexpr std::array<const char*, kRarityCount> kNames{"Common", "Rare", "Epic", "Legendary", "SuperLegend"};
  // Clamping keeps the lookup inside the table: a value below 0 gives the Common mark and one
  // above 4 gives SuperLegend. The names must stay in the order of the rarity values.
  const auto index = static_cast<size_t>(std::clamp(static_cast<int>(rarity), 0, static_cast<int>(kRarityCount) - 1));
  return std::string("rarity_") + kNames[index];
}

engine::Color CardUI::RarityColor(ERarity rarity) {
  // Dark enough to read on the cream panel; the same hues as the marks.
  switch (rarity) {
    case ERarity::Common: return {0.29f, 0.32f, 0.38f, 1.0f};
    case ERarity::Rare: return {0.10f, 0.36f, 0.78f, 1.0f};
    case ERarity::Epic: return {0.46f, 0.17f, 0.74f, 1.0f};
    case ERarity::Legendary: return {0.66f, 0.44f, 0.0f, 1.0f};
    case ERarity::SuperLegend: return {0.78f, 0.08f, 0.38f, 1.0f};
  }
  // Reached only by a value outside the listed rarities, which gets Common's colour.
  return {0.29f, 0.32f, 0.38f, 1.0f};
}

std::array<std::string, CardUI::kBorderCount> CardUI::DefaultBorderSprites() {
  return {"card_frame_Base", "card_frame_FirstEdition", "card_frame_Silver",
          "card_frame_Gold", "card_frame_EX",           "card_frame_FullArt"};
}

std::array<std::string, CardUI::kBackgroundCount> CardUI::DefaultBackgroundSprites() {
  return {"card_bg_Fire", "card_bg_Grass", "card_bg_Water", "card_bg_Electric", "card_bg_Ground", "card_bg_Shadow"};
}

void CardUI::SetAsFoil(bool isFoil, bool) {
  m_IsFoil = isFoil;
  Show(m_FoilGrp, isFoil);
}

void CardUI::SetCardBorder(ECardBorderType cardBorderType) {
  m_CardBorderType = cardBorderType;
  // The border is remembered even when no sprite can be set, because SetCardUI and
  // SetAsChampionCard read it later. A negative value turns into a huge unsigned index and fails
  // the size check.
  const auto index = static_cast<size_t>(cardBorderType);
  if (m_CardBorderImage != nullptr && index < m_CardBorderSpriteList.size())
    m_CardBorderImage->SetSprite(m_CardBorderSpriteList[index]);
}

void CardUI::SetCardUI(const MonsterData* data, bool isFullArt) {
  if (data == nullptr) {
    // Slots without a monster are hidden or locked by their screens; drawing one would show stale data.
    engine::Log().warn("A card face was asked to draw no monster; it keeps what it showed");
    return;
  }
  m_MonsterData = data;
  if (m_MonsterImage != nullptr) m_MonsterImage->SetSprite(InventoryBase::GetMonsterIconSprite(data->MonsterType));
  const auto element = static_cast<size_t>(data->ElementIndex);
  // With no element, or one beyond the list, the background keeps the picture it had, so a reused
  // widget can still show the previous card's.
  if (m_CardBGImage != nullptr && data->ElementIndex != EElementIndex::None && element < m_CardBGSpriteList.size())
    m_CardBGImage->SetSprite(m_CardBGSpriteList[element]);

  Write(m_MonsterNameText, data->GetName());
  Write(m_NumberText, std::to_string(data->HP));
  Write(m_FameText, std::to_string(CardKind::GetCardFameAmount(data->MonsterType, m_CardBorderType, m_IsFoil)));
  Enable(m_FameText);
  Write(m_RarityText, data->GetRarityName());
  if (m_RarityText != nullptr) m_RarityText->SetColor(RarityColor(data->Rarity));
  for (engine::Image* mark : {m_RarityMarkImage, m_RarityIconImage})
    if (mark != nullptr) mark->SetSprite(RarityMarkSprite(data->Rarity));
  Show(m_RarityGlowGrp, RarityGlows(data->Rarity));
  if (m_RarityGlowImage != nullptr) m_RarityGlowImage->SetColor(RarityColor(data->Rarity).WithAlpha(0.9f));
  Write(m_Stat1Text, std::to_string(data->ATK));
  Write(m_Stat2Text, std::to_string(data->DEF));
  // Full-art faces stop here: the edition label, frame and layout groups stay as they were, so a
  // widget last shown as a champion remains in that layout.
  if (isFullArt) return;

  // The face says "1st Edition" where the card type line says "First Edition".
  if (m_FirstEditionText != nullptr) {
    // The printed edition does not follow the border's name: Silver prints "Bronze Edition", Gold
    // prints "Silver Edition" and EX prints "Gold Edition". The "GX" label is not passed through
    // Localize.
    switch (m_CardBorderType) {
      case ECardBorderType::Base: m_FirstEditionText->SetText(Localize("Basic")); break;
      case ECardBorderType::FirstEdition: m_FirstEditionText->SetText(Localize("1st Edition")); break;
      case ECardBorderType::Silver: m_FirstEditionText->SetText(Localize("Bronze Edition")); break;
      case ECardBorderType::Gold: m_FirstEditionText->SetText(Localize("Silver Edition")); break;
      case ECardBorderType::EX: m_FirstEditionText->SetText(Localize("Gold Edition")); break;
      case ECardBorderType::FullArt: m_FirstEditionText->SetText("GX"); break;
    }
    // Must come after the switch, which has just replaced the label; that keeps repeated draws
    // from piling up suffixes. A foil EX card reads "Gold Edition Foil" before translation.
    if (m_IsFoil) m_FirstEditionText->SetText(m_FirstEditionText->text() + " " + Localize("Foil"));
  }
  Enable(m_FirstEditionText);
  // The champion layout swaps the frame; the normal one brings the border's own back.
  const auto border = static_cast<size_t>(m_CardBorderType);
  if (m_CardBorderImage != nullptr && border < m_CardBorderSpriteList.size())
    m_CardBorderImage->SetSprite(m_CardBorderSpriteList[border]);
  Show(m_DuplicateSoldGrp, false);
  Show(m_NormalGrp, true);
  Show(m_ChampionGrp, false);
}

void CardUI::SetIsUnlocked(bool isUnlocked) {
  Show(m_CardBack, !isUnlocked);
  Show(m_CardFront, isUnlocked);
}

// Call this after SetCardUI: it copies the picture and name from the normal layout's widgets, and
// a later SetCardUI without full art switches back to the normal layout. Both layouts share one
// frame image, so the champion frame replaces the normal one until then.
void CardUI::SetAsChampionCard() {
  Show(m_NormalGrp, false);
  Show(m_ChampionGrp, true);
  const auto border = static_cast<size_t>(m_CardBorderType);
  if (m_CardBorderImage != nullptr && border < m_ChampionBorderSpriteList.size())
    m_CardBorderImage->SetSprite(m_ChampionBorderSpriteList[border]);
  if (m_ChampionMonsterImage != nullptr && m_MonsterImage != nullptr)
    m_ChampionMonsterImage->SetSprite(m_MonsterImage->sprite());
  if (m_ChampionMonsterNameText != nullptr && m_MonsterNameText != nullptr)
    m_ChampionMonsterNameText->SetText(m_MonsterNameText->text());
}
