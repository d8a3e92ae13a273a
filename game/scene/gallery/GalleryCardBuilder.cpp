#include "game/scene/gallery/GalleryCardBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/cards/CardUI.h"
#include "game/scene/gallery/FoilSheen.h"
#include "game/scene/kit/KitText.h"
#include "game/scene/gallery/RarityGlowPulse.h"

namespace {

// Text on the banner and the panel is dark on light on every frame.
constexpr engine::Color kInk{0.10f, 0.10f, 0.14f, 1.0f};
constexpr engine::Color kSoftInk{0.22f, 0.22f, 0.28f, 1.0f};
constexpr engine::Color kHpInk{0.72f, 0.12f, 0.10f, 1.0f};
constexpr engine::Color kFameInk{0.55f, 0.33f, 0.02f, 1.0f};

// The stat labels are short words in every language; a longer one (Thai, Hindi) shrinks to its box rather than
// running into the number beside it, and follows a change of language.
void StatLabel(engine::Text& text, const char* term) {
  auto& fit = text.gameObject().AddComponent<kit::KitText>();
  fit.m_MaxFontSize = text.fontSize();
  fit.m_MinFontSize = 14.0f;
  fit.SetTerm(term);
}

// The inside of the frame, where the foil shines and the champion's picture sits.
constexpr float kInsideX = 22, kInsideY = 22, kInsideW = 468, kInsideH = 672;

}  // namespace

engine::RectTransform& GalleryCardBuilder::Place(engine::GameObject& object, float x, float y, float w, float h) {
  auto* rt = object.GetComponent<engine::RectTransform>();
  if (rt == nullptr) rt = &object.AddComponent<engine::RectTransform>();
  rt->SetAnchors({0, 1}, {0, 1});
  rt->SetPivot({0, 1});
  rt->SetAnchoredPosition({x, -y});
  rt->SetSizeDelta({w, h});
  return *rt;
}

engine::GameObject& GalleryCardBuilder::Child(engine::GameObject& parent, const std::string& name, float x, float y,
                                              float w, float h) {
  engine::GameObject& obj = parent.world().CreateObject(name, &parent);
  Place(obj, x, y, w, h);
  return obj;
}

engine::Image& GalleryCardBuilder::AddImage(engine::GameObject& parent, const std::string& name,
                                            const std::string& sprite, float x, float y, float w, float h) {
  auto& image = Child(parent, name, x, y, w, h).AddComponent<engine::Image>();
  image.SetSprite(sprite);
  image.SetRaycastTarget(false);
  return image;
}

engine::Text& GalleryCardBuilder::AddText(engine::GameObject& parent, const std::string& name, float size,
                                          engine::Color color, engine::TextAnchor alignment, float x, float y, float w,
                                          float h) {
  auto& text = Child(parent, name, x, y, w, h).AddComponent<engine::Text>();
  text.SetFontSize(size);
  text.SetColor(color);
  text.SetAlignment(alignment);
  text.SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
  text.SetRaycastTarget(false);
  return text;
}

CardUI& GalleryCardBuilder::Build(engine::GameObject& parent, const std::string& name) {
  using engine::TextAnchor;
  engine::GameObject& card = Child(parent, name, 0, 0, kCardWidth, kCardHeight);
  CardUI& ui = card.AddComponent<CardUI>();

  engine::GameObject& front = Child(card, "Front", 0, 0, kCardWidth, kCardHeight);
  ui.m_CardFront = &front;
  // The top rarities glow round the card, behind it.
  engine::GameObject& glow = Child(front, "RarityGlow", -24, -24, kCardWidth + 48, kCardHeight + 48);
  ui.m_RarityGlowGrp = &glow;
  ui.m_RarityGlowImage = &AddImage(glow, "Halo", "card_rarity_glow", 0, 0, kCardWidth + 48, kCardHeight + 48);
  glow.AddComponent<RarityGlowPulse>().Wire(*ui.m_RarityGlowImage);
  glow.SetActive(false);
  ui.m_CardBGImage = &AddImage(front, "Background", ui.m_CardBGSpriteList[0], 0, 0, kCardWidth, kCardHeight);
  ui.m_CardBorderImage = &AddImage(front, "Frame", ui.m_CardBorderSpriteList[0], 0, 0, kCardWidth, kCardHeight);

  // The sheen runs over the frame and the panels but under the creature and the texts: the card shimmers and
  // still reads. It slides inside the frame, clipped to it, so it never spills past the rounded corners.
  engine::GameObject& foil = Child(front, "Foil", kInsideX, kInsideY, kInsideW, kInsideH);
  foil.AddComponent<engine::RectMask>();
  ui.m_FoilGrp = &foil;
  auto& sheenA = AddImage(foil, "SheenA", "card_foil", 0, 0, kInsideW, kInsideH);
  auto& sheenB = AddImage(foil, "SheenB", "card_foil", kInsideW, 0, kInsideW, kInsideH);
  for (engine::Image* sheen : {&sheenA, &sheenB}) sheen->SetColor({1, 1, 1, 0.7f});
  foil.AddComponent<FoilSheen>().Wire(sheenA.gameObject(), sheenB.gameObject(), kInsideW);
  foil.SetActive(false);

  // The picture is drawn over the frame, inside its window, which the frame leaves transparent. Texts are
  // sized for the card's thumbnail in the album: the window draws small print at a legible minimum.
  engine::GameObject& normal = Child(front, "Normal", 0, 0, kCardWidth, kCardHeight);
  ui.m_NormalGrp = &normal;
  ui.m_MonsterImage = &AddImage(normal, "Monster", "", 40, 90, 432, 320);
  ui.m_MonsterImage->SetPreserveAspect(true);
  ui.m_RarityMarkImage = &AddImage(normal, "RarityMark", "", 418, 370, 64, 64);
  ui.m_MonsterNameText = &AddText(normal, "Name", 34, kInk, TextAnchor::MiddleLeft, 52, 30, 270, 52);
  ui.m_MonsterNameText->SetFont("Bold");
  StatLabel(AddText(normal, "NumberLabel", 22, kHpInk, TextAnchor::MiddleRight, 322, 34, 56, 48), "HP");
  ui.m_NumberText = &AddText(normal, "Number", 34, kInk, TextAnchor::MiddleLeft, 384, 30, 82, 52);
  ui.m_NumberText->SetFont("Bold");
  ui.m_RarityIconImage = &AddImage(normal, "RarityIcon", "", 56, 438, 40, 40);
  ui.m_RarityText = &AddText(normal, "Rarity", 32, kInk, TextAnchor::MiddleLeft, 104, 432, 350, 52);
  ui.m_RarityText->SetFont("Bold");
  ui.m_FirstEditionText = &AddText(normal, "Edition", 26, kSoftInk, TextAnchor::MiddleLeft, 56, 486, 400, 40);
  StatLabel(AddText(normal, "Stat1Label", 22, kSoftInk, TextAnchor::MiddleLeft, 56, 528, 88, 40), "ATK");
  ui.m_Stat1Text = &AddText(normal, "Stat1", 30, kInk, TextAnchor::MiddleLeft, 156, 528, 96, 40);
  ui.m_Stat1Text->SetFont("Bold");
  StatLabel(AddText(normal, "Stat2Label", 22, kSoftInk, TextAnchor::MiddleLeft, 262, 528, 88, 40), "DEF");
  ui.m_Stat2Text = &AddText(normal, "Stat2", 30, kInk, TextAnchor::MiddleLeft, 362, 528, 96, 40);
  ui.m_Stat2Text->SetFont("Bold");
  AddImage(normal, "FameIcon", "icon_fame", 60, 596, 64, 64);
  ui.m_FameText = &AddText(normal, "Fame", 48, kFameInk, TextAnchor::MiddleLeft, 136, 588, 320, 80);
  ui.m_FameText->SetFont("Bold");

  // The champion: the large picture inside the band, its name on the champion frame's plate at the foot.
  engine::GameObject& champion = Child(front, "Champion", 0, 0, kCardWidth, kCardHeight);
  ui.m_ChampionGrp = &champion;
  ui.m_ChampionMonsterImage = &AddImage(champion, "Monster", "", kInsideX + 10, kInsideY + 16, kInsideW - 20, 540);
  ui.m_ChampionMonsterImage->SetPreserveAspect(true);
  ui.m_ChampionMonsterNameText = &AddText(champion, "Name", 46, {1, 1, 1, 1}, TextAnchor::MiddleCenter, kInsideX + 14,
                                          kCardHeight - kInsideY - 104, kInsideW - 28, 90);
  ui.m_ChampionMonsterNameText->SetFont("Bold");
  champion.SetActive(false);

  engine::GameObject& sold = Child(front, "DuplicateSold", 0, 0, kCardWidth, kCardHeight);
  ui.m_DuplicateSoldGrp = &sold;
  AddImage(sold, "Shade", "", 0, 0, kCardWidth, kCardHeight).SetColor({0, 0, 0, 0.6f});
  sold.SetActive(false);

  engine::GameObject& back = Child(card, "Back", 0, 0, kCardWidth, kCardHeight);
  ui.m_CardBack = &back;
  AddImage(back, "Picture", CardUI::kCardBackSprite, 0, 0, kCardWidth, kCardHeight);
  back.SetActive(false);
  return ui;
}
