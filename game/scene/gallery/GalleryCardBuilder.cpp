#include "game/scene/gallery/GalleryCardBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/cards/CardUI.h"
#include "game/scene/gallery/FoilSheen.h"

namespace {

// Text on the banner and the panel is dark on light on every frame.
constexpr engine::Color kInk{0.10f, 0.10f, 0.14f, 1.0f};
constexpr engine::Color kSoftInk{0.28f, 0.28f, 0.34f, 1.0f};
constexpr engine::Color kFameInk{0.55f, 0.33f, 0.02f, 1.0f};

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
  ui.m_CardBGImage = &AddImage(front, "Background", ui.m_CardBGSpriteList[0], 0, 0, kCardWidth, kCardHeight);
  ui.m_CardBorderImage = &AddImage(front, "Frame", ui.m_CardBorderSpriteList[0], 0, 0, kCardWidth, kCardHeight);

  // The picture is drawn over the frame, inside its window, which the frame leaves transparent.
  engine::GameObject& normal = Child(front, "Normal", 0, 0, kCardWidth, kCardHeight);
  ui.m_NormalGrp = &normal;
  ui.m_MonsterImage = &AddImage(normal, "Monster", "", 40, 90, 432, 320);
  ui.m_MonsterImage->SetPreserveAspect(true);
  ui.m_MonsterNameText = &AddText(normal, "Name", 30, kInk, TextAnchor::MiddleLeft, 52, 30, 300, 52);
  ui.m_MonsterNameText->SetFont("Bold");
  ui.m_NumberText = &AddText(normal, "Number", 26, kSoftInk, TextAnchor::MiddleRight, 350, 30, 110, 52);
  ui.m_FirstEditionText = &AddText(normal, "Edition", 26, kSoftInk, TextAnchor::MiddleLeft, 56, 430, 400, 40);
  ui.m_RarityText = &AddText(normal, "Rarity", 30, kInk, TextAnchor::MiddleLeft, 56, 472, 400, 42);
  AddText(normal, "Stat1Label", 24, kSoftInk, TextAnchor::MiddleLeft, 56, 522, 80, 40).SetText("ATK");
  ui.m_Stat1Text = &AddText(normal, "Stat1", 28, kInk, TextAnchor::MiddleLeft, 130, 522, 110, 40);
  AddText(normal, "Stat2Label", 24, kSoftInk, TextAnchor::MiddleLeft, 262, 522, 80, 40).SetText("DEF");
  ui.m_Stat2Text = &AddText(normal, "Stat2", 28, kInk, TextAnchor::MiddleLeft, 336, 522, 110, 40);
  AddImage(normal, "FameIcon", "icon_fame", 60, 596, 64, 64);
  ui.m_FameText = &AddText(normal, "Fame", 44, kFameInk, TextAnchor::MiddleLeft, 136, 588, 320, 80);
  ui.m_FameText->SetFont("Bold");

  engine::GameObject& champion = Child(front, "Champion", 0, 0, kCardWidth, kCardHeight);
  ui.m_ChampionGrp = &champion;
  ui.m_ChampionMonsterImage = &AddImage(champion, "Monster", "", kInsideX, kInsideY, kInsideW, kInsideH);
  ui.m_ChampionMonsterImage->SetPreserveAspect(true);
  auto& band = AddImage(champion, "NameBand", "", kInsideX, 600, kInsideW, 90);
  band.SetColor({0.0f, 0.0f, 0.0f, 0.55f});
  ui.m_ChampionMonsterNameText = &AddText(champion, "Name", 44, {1, 1, 1, 1}, TextAnchor::MiddleCenter, kInsideX, 600,
                                          kInsideW, 90);
  ui.m_ChampionMonsterNameText->SetFont("Bold");
  champion.SetActive(false);

  // The sheen slides inside the frame, clipped to it, so it never spills past the card's rounded corners.
  engine::GameObject& foil = Child(front, "Foil", kInsideX, kInsideY, kInsideW, kInsideH);
  foil.AddComponent<engine::RectMask>();
  ui.m_FoilGrp = &foil;
  auto& sheenA = AddImage(foil, "SheenA", "card_foil", 0, 0, kInsideW, kInsideH);
  auto& sheenB = AddImage(foil, "SheenB", "card_foil", kInsideW, 0, kInsideW, kInsideH);
  for (engine::Image* sheen : {&sheenA, &sheenB}) sheen->SetColor({1, 1, 1, 0.65f});
  foil.AddComponent<FoilSheen>().Wire(sheenA.gameObject(), sheenB.gameObject(), kInsideW);
  foil.SetActive(false);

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
