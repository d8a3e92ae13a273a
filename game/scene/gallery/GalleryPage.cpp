/*
 * Turns a catalogue position into a filled page, and player input into new positions. Start, Turn
 * and Update all lead to ShowMonster, which wraps and stores the index and refills the widgets
 * that are wired. Update sums keys, wheel and swipe into one step count, so a frame redraws the
 * page at most once. The widget pointers are set from outside and may be null, so each is checked
 * before use. Dump reads names, texts and card states back from the widgets, so it reports what
 * was really set.
 */
#include "game/scene/gallery/GalleryPage.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/platform/WindowKeys.h"
#include "engine/ui/Text.h"
#include "game/cards/CardKind.h"
#include "game/cards/CardUI.h"
#include "game/cards/InventoryBase.h"
#include "game/core/Localize.h"

namespace {

// There is no default case, so a compiler can warn when a new element is left out. None gives an
// empty name.
const char* ElementName(EElementIndex e) {
  switch (e) {
    case EElementIndex::Fire: return "Fire";
    case EElementIndex::Grass: return "Grass";
    case EElementIndex::Water: return "Water";
    case EElementIndex::Electric: return "Electric";
    case EElementIndex::Ground: return "Ground";
    case EElementIndex::Shadow: return "Shadow";
    case EElementIndex::None: break;
  }
  return "";
}

// Inserts commas from the right, so earlier insertions never shift the positions still to come.
// 1234567 gets one at 4, then at 1, giving 1,234,567. The test for '-' stops -123456 from becoming
// -,123,456.
std::string WithThousands(int value) {
  std::string digits = std::to_string(value);
  for (int at = static_cast<int>(digits.size()) - 3; at > 0 && digits[static_cast<size_t>(at) - 1] != '-'; at -= 3)
    digits.insert(static_cast<size_t>(at), ",");
  return digits;
}

}  // namespace

// Draws the stored position, so one chosen by ShowMonster before Start is kept.
void GalleryPage::Start() { ShowMonster(m_MonsterIndex); }

void GalleryPage::ShowMonster(int index) {
  const MonsterData_SO& catalogue = InventoryBase::Catalogue();
  const int count = catalogue.ShownCount();
  // Must come before the modulo below, which would divide by zero on an empty catalogue.
  if (count == 0) {
    if (m_NameText != nullptr) m_NameText->SetText("The card catalogue could not be loaded");
    return;
  }
  // The remainder keeps the sign of a negative index, hence the second step: with 10 monsters, -1
  // gives -1 + 10 = 9, the last one, and 10 gives 0.
  m_MonsterIndex = ((index % count) + count) % count;
  const MonsterData* data = catalogue.Find(catalogue.m_ShownMonsterList[static_cast<size_t>(m_MonsterIndex)]);
  // The new index is already stored, so the page keeps its old content but the next turn moves on
  // from here.
  if (data == nullptr) return;

  for (size_t k = 0; k < kKinds; ++k) {
    // Relies on the border enum running from 0 in steps of one: k = 5 is border 2 in foil, k = 4
    // the same border plain.
    const auto border = static_cast<ECardBorderType>(k / 2);
    const bool foil = k % 2 == 1;
    if (CardUI* card = m_KindCards[k]) {
      // The same widgets serve every monster, so their whole state is set again on each turn.
      card->SetAsFoil(foil);
      card->SetCardBorder(border);
      card->SetCardUI(data);
      card->SetIsUnlocked(true);
    }
    if (engine::Text* caption = m_KindCaptions[k]) {
      const int fame = CardKind::GetCardFameAmount(data->MonsterType, border, foil);
      std::string label = CardKind::GetCardBorderName(border);
      if (foil) label += " " + Localize("Foil");
      caption->SetText(label + "\n<color=#FFD760>Fame " + WithThousands(fame) + "</color>");
    }
  }
  if (m_ChampionCard != nullptr) {
    m_ChampionCard->SetCardBorder(ECardBorderType::EX);
    m_ChampionCard->SetCardUI(data);
    m_ChampionCard->SetAsChampionCard();
    m_ChampionCard->SetIsUnlocked(true);
  }
  if (m_LockedCard != nullptr) {
    m_LockedCard->SetAsFoil(false);
    m_LockedCard->SetCardBorder(ECardBorderType::Base);
    m_LockedCard->SetCardUI(data);
    m_LockedCard->SetIsUnlocked(false);
  }
  if (m_NameText != nullptr) m_NameText->SetText(data->GetName());
  if (m_RarityText != nullptr) m_RarityText->SetText(data->GetRarityName());
  if (m_PageText != nullptr)
    m_PageText->SetText("#" + std::to_string(m_MonsterIndex + 1) + " of " + std::to_string(count) + "  ·  " +
                        ElementName(data->ElementIndex));
}

void GalleryPage::Update() {
  int steps = 0;
  auto& keys = world().Static<engine::WindowKeys>();
  steps += keys.horizontal;
  // The wheel turns a page per notch; a notch away from the player goes back, as a list scrolls up.
  m_Wheel += keys.wheel;
  // The fraction left over stays for later frames: three frames of 0.4 make 1.2, which turns one
  // page back and keeps 0.2.
  while (m_Wheel >= 1.0f) {
    m_Wheel -= 1.0f;
    --steps;
  }
  while (m_Wheel <= -1.0f) {
    m_Wheel += 1.0f;
    ++steps;
  }

  const engine::Input& input = engine::Input::Of(world());
  if (input.GetPointerDown()) {
    m_Pressed = true;
    m_PressAt = input.pointerPosition();
  }
  // Only a release that follows a press seen here counts, and it ends the press whether or not it
  // was a swipe.
  if (input.GetPointerUp() && m_Pressed) {
    m_Pressed = false;
    const engine::Vector2 moved = input.pointerPosition() - m_PressAt;
    // At a width of 1080 this is 86.4, so a tap on an arrow button does not count as a swipe as
    // well.
    const float needed = kSwipeFraction * static_cast<float>(engine::Screen::Of(world()).width());
    // Swiping left brings the next monster in from the right.
    if (std::fabs(moved.x) > needed && std::fabs(moved.x) > std::fabs(moved.y)) steps += moved.x < 0.0f ? 1 : -1;
  }
  // Opposite inputs in one frame cancel out, and then nothing is redrawn.
  if (steps != 0) Turn(steps);
}

nlohmann::json GalleryPage::Dump() const {
  nlohmann::json cards = nlohmann::json::array();
  for (size_t k = 0; k < kKinds; ++k) {
    const CardUI* card = m_KindCards[k];
    // Unwired cards are skipped, so an entry's place in the array need not be its kind index;
    // border and foil identify it.
    if (card == nullptr) continue;
    cards.push_back({{"border", static_cast<int>(card->m_CardBorderType)},
                     {"foil", card->m_IsFoil},
                     {"fame", card->m_FameText ? card->m_FameText->text() : ""},
                     {"edition", card->m_FirstEditionText ? card->m_FirstEditionText->text() : ""},
                     {"foilShown", card->m_FoilGrp && card->m_FoilGrp->activeSelf()}});
  }
  const MonsterData_SO& catalogue = InventoryBase::Catalogue();
  nlohmann::json page = {{"index", m_MonsterIndex},
                         {"count", catalogue.ShownCount()},
                         {"name", m_NameText ? m_NameText->text() : ""},
                         {"rarity", m_RarityText ? m_RarityText->text() : ""},
                         {"cards", std::move(cards)}};
  // This key and the next appear only when their widgets are wired, so a reader must allow for
  // their absence.
  if (m_ChampionCard != nullptr && m_ChampionCard->m_ChampionMonsterNameText != nullptr)
    page["champion"] = m_ChampionCard->m_ChampionMonsterNameText->text();
  if (m_LockedCard != nullptr && m_LockedCard->m_CardBack != nullptr)
    page["lockedShowsBack"] = m_LockedCard->m_CardBack->activeSelf();
  return page;
}
