/*
 * Builds a portrait page of cards and registers that build as the world's "Gallery" scene.
 * BuildGallery adds a GalleryPage component first, then fills its text and card pointers while it
 * places the header, the grid and the arrows. The arrows call Turn with -1 or 1, so choosing what
 * the cards show is left to GalleryPage. A dump registered at the end looks the page up again by
 * name whenever it is run.
 */
#include "game/scene/GalleryScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/headless/DumpRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/cards/CardUI.h"
#include "game/cards/InventoryBase.h"
#include "game/scene/gallery/GalleryCardBuilder.h"
#include "game/scene/gallery/GalleryPage.h"

namespace {

using engine::TextAnchor;
using Builder = GalleryCardBuilder;

// The page on the portrait canvas, in canvas units from its top left: a header, four rows of four card slots
// (a card and its caption), the arrows at the foot.
constexpr float kCanvasWidth = 1080.0f;
constexpr float kCardScale = 0.44f;
// Four columns of 270 fill the 1080 canvas exactly, so a change to one needs a change to the
// other.
constexpr float kColumnWidth = 270.0f;
constexpr float kRowTop = 236.0f;
// The fourth row starts at 236 + 3 * 386 = 1394. Its caption begins 318 lower and is 64 high, so
// it ends at 1776, just above the arrows at 1790.
constexpr float kRowHeight = 386.0f;
constexpr float kCaptionTop = 318.0f;
constexpr engine::Color kPageColour{0.085f, 0.095f, 0.14f, 1.0f};
constexpr engine::Color kLight{0.95f, 0.95f, 0.98f, 1.0f};
constexpr engine::Color kGold{1.0f, 0.84f, 0.38f, 1.0f};
constexpr engine::Color kGrey{0.62f, 0.65f, 0.74f, 1.0f};

CardUI& PlaceCard(engine::GameObject& page, const std::string& name, int column, int row) {
  CardUI& card = Builder::Build(page, name);
  auto* rt = card.gameObject().GetComponent<engine::RectTransform>();
  // With the pivot in the middle the card shrinks about its own centre, so the position below is
  // the centre of the scaled card: column 1 gives x = 270 * 1.5 = 405. The y is negated because
  // the layout counts downwards while the canvas counts upwards.
  rt->SetPivot({0.5f, 0.5f});
  rt->SetAnchoredPosition({kColumnWidth * (static_cast<float>(column) + 0.5f),
                           -(kRowTop + kRowHeight * static_cast<float>(row) + Builder::kCardHeight * kCardScale * 0.5f)});
  rt->SetLocalScale({kCardScale, kCardScale, 1.0f});
  return card;
}

engine::Text& Caption(engine::GameObject& page, const std::string& name, int column, int row) {
  return Builder::AddText(page, name, 22, kLight, TextAnchor::UpperCenter, kColumnWidth * static_cast<float>(column) + 5,
                          kRowTop + kRowHeight * static_cast<float>(row) + kCaptionTop, kColumnWidth - 10, 64);
}

engine::Button& Arrow(engine::GameObject& page, const std::string& name, const std::string& sprite, float x) {
  engine::Image& image = Builder::AddImage(page, name, sprite, x, 1790, 112, 112);
  image.SetRaycastTarget(true);
  return image.gameObject().AddComponent<engine::Button>();
}

void BuildGallery(engine::World& world) {
  InventoryBase::Instance();
  engine::Canvas& canvas = engine::Canvas::Create(world, "Gallery");
  engine::GameObject& page = canvas.gameObject();
  Builder::AddImage(page, "Backdrop", "", 0, 0, kCanvasWidth, 1920).SetColor(kPageColour);

  auto& gallery = page.AddComponent<GalleryPage>();
  gallery.m_NameText = &Builder::AddText(page, "Name", 64, kLight, TextAnchor::MiddleCenter, 40, 36, 1000, 84);
  gallery.m_NameText->SetFont("Bold");
  gallery.m_RarityText = &Builder::AddText(page, "Rarity", 40, kGold, TextAnchor::MiddleCenter, 40, 122, 1000, 52);
  gallery.m_PageText = &Builder::AddText(page, "Page", 28, kGrey, TextAnchor::MiddleCenter, 40, 176, 1000, 40);

  // Kinds fill the grid row by row: k = 5 lands in column 1 of row 1. The champion and locked
  // cards have fixed places in row 3, so k = 13 would already fall on the champion's slot.
  for (size_t k = 0; k < GalleryPage::kKinds; ++k) {
    const int column = static_cast<int>(k % 4);
    const int row = static_cast<int>(k / 4);
    gallery.m_KindCards[k] = &PlaceCard(page, "Kind" + std::to_string(k), column, row);
    gallery.m_KindCaptions[k] = &Caption(page, "Caption" + std::to_string(k), column, row);
  }
  gallery.m_ChampionCard = &PlaceCard(page, "Champion", 1, 3);
  Caption(page, "ChampionCaption", 1, 3).SetText("Champion");
  gallery.m_LockedCard = &PlaceCard(page, "Locked", 2, 3);
  Caption(page, "LockedCaption", 2, 3).SetText("Locked");

  // The listeners hold a reference to the GalleryPage on the canvas object, so that component must
  // live as long as the arrows. The right arrow starts at 1080 - 172 = 908 and ends at 1020, the
  // same 60 from the edge as the left one.
  Arrow(page, "Previous", "button_left", 60).onClick.AddListener([&gallery] { gallery.Turn(-1); });
  Arrow(page, "Next", "button_right", kCanvasWidth - 172).onClick.AddListener([&gallery] { gallery.Turn(1); });
  Builder::AddText(page, "Hint", 26, kGrey, TextAnchor::MiddleCenter, 200, 1790, 680, 112)
      .SetText("Arrows, the wheel or a swipe turn the page");

  // Only the world is captured, and the page is searched for on each call, so no pointer to a
  // destroyed page is kept. Without a gallery the result is a null JSON value.
  engine::DumpRegistry::Of(world).Register("gallery", [&world]() -> nlohmann::json {
    const engine::GameObject* root = world.Find("Gallery");
    const auto* shown = root != nullptr ? root->GetComponent<GalleryPage>() : nullptr;
    return shown != nullptr ? shown->Dump() : nlohmann::json();
  });
}

}  // namespace

void RegisterGalleryScene(engine::World& world) { world.RegisterScene("Gallery", BuildGallery); }
