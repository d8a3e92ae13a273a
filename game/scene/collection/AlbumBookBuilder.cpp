/*
 * Builds the album book that the normal and the champion album have in common and returns pointers
 * to its parts. BuildAlbumBook makes two identical page sides through PageSide, one per layer, and
 * puts twelve cards on each at the places given by AlbumSlotX and AlbumSlotY. The world part, the
 * screen texts and the detail view are separate children of the root, so each can be shown or
 * hidden without the others. The caller still has to wire the parts to an album component and hide
 * what should start closed.
 */
#include "game/scene/collection/AlbumBookBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Animation.h"
#include "engine/ui/AnimationClip.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/cards/CardUI.h"
#include "game/scene/collection/CollectionWidgets.h"
#include "game/scene/economy/EconomyWidgets.h"

using W = EconomyWidgets;
using engine::AnimatedProperty;
using engine::AnimationClip;
using engine::AnimationCurve;

namespace {

constexpr engine::Vector2 kBookCentre{0.0f, -10.0f};
constexpr engine::Vector2 kBookSize{1040.0f, 1420.0f};
// Four 214 wide cards at a step of 226 take up 892 of the 940 width, which leaves 24 at each side.
constexpr engine::Vector2 kPageSize{940.0f, 1300.0f};
constexpr float kCardWidth = 214.0f;

// A page side hinged at its left edge (the spine): "FlipCollectionPage" folds it shut towards the spine,
// "FlipCollectionPageReverse" opens it out again.
engine::GameObject& PageSide(engine::GameObject& parent, const std::string& name, bool champion) {
  engine::GameObject& page = W::Node(parent, name, {0.0f, 0.0f}, kPageSize);
  auto* rt = page.GetComponent<engine::RectTransform>();
  // Scaling happens about the pivot, so it must sit on the left edge for the page to fold towards
  // the spine. Moving the pivot alone would shift the page, so its x becomes -940 / 2 = -470,
  // which keeps the page centred on its layer.
  rt->SetPivot({0.0f, 0.5f});
  rt->SetAnchoredPosition({-kPageSize.x / 2.0f, 6.0f});
  W::Picture(page, "Paper", champion ? "album_page_champion" : "album_page", {0.0f, 0.0f}, kPageSize);
  AnimationClip turn("FlipCollectionPage", 0.5f);
  turn.Track("", AnimatedProperty::ScaleX, AnimationCurve{{0.0f, 1.0f}, {0.5f, 0.0f}});
  // The exact mirror of the clip above, with the same half second, so a page opens at the speed it
  // closes.
  AnimationClip back("FlipCollectionPageReverse", 0.5f);
  back.Track("", AnimatedProperty::ScaleX, AnimationCurve{{0.0f, 0.0f}, {0.5f, 1.0f}});
  auto& anim = page.AddComponent<engine::Animation>();
  anim.AddClip(std::move(turn));
  anim.AddClip(std::move(back));
  return page;
}

}  // namespace

// Slots run left to right, then down, four to a row. Slot 5 is column 1 of row 1: x = -339 + 226 =
// -113 and y = 460 - 416 = 44. The columns run from -339 to 339, evenly about the page centre. The
// tap areas of both albums use these functions too, so they follow the cards.
float AlbumSlotX(int slot) { return -339.0f + 226.0f * static_cast<float>(slot % 4); }
float AlbumSlotY(int slot) { return 460.0f - 416.0f * static_cast<float>(slot / 4); }

AlbumBookParts BuildAlbumBook(engine::GameObject& root, bool champion, const std::string& title) {
  AlbumBookParts parts;
  parts.worldUI = &W::Layer(root, "WorldUI");
  // Opaque, so the menu page under the album (its title, the bottom bar) does not show through.
  engine::GameObject& backdrop = W::Blocker(*parts.worldUI, "Backdrop", 1.0f);
  parts.backdropAnim = &CollectionWidgets::FadeClip(backdrop, "BlackBGFade", 0.0f, 1.0f, 0.3f);
  parts.blocker = &W::Layer(*parts.worldUI, "Blocker");
  parts.book = &W::Node(*parts.worldUI, "Book", kBookCentre, kBookSize);
  parts.bookAnim = &CollectionWidgets::ShowHideClips(*parts.book, "AlbumEnter", "AlbumLeave", 0.3f, 0.85f);
  parts.bookAnim->SetDefaultClip("AlbumEnter", false);
  W::Picture(*parts.book, "Cover", champion ? "album_book_champion" : "album_book", {0.0f, 0.0f}, kBookSize);
  // The bottom layer is created before the top one so that the top page is drawn over it.
  parts.bottomLayer = &W::Node(*parts.book, "BottomLayer", {0.0f, 0.0f}, kPageSize);
  parts.topLayer = &W::Node(*parts.book, "TopLayer", {0.0f, 0.0f}, kPageSize);
  // Index 0 is the page in the top layer and index 1 the one in the bottom layer, in pages, flip,
  // cards and counts alike. Keep the four arrays in step, since WireAlbumBook passes them on by
  // index.
  for (int side = 0; side < 2; ++side) {
    engine::GameObject& page = PageSide(side == 0 ? *parts.topLayer : *parts.bottomLayer,
                                        side == 0 ? "PageA" : "PageB", champion);
    parts.pages[static_cast<size_t>(side)] = &page;
    parts.flip[static_cast<size_t>(side)] = page.GetComponent<engine::Animation>();
    engine::GameObject& slots = W::Node(page, "Slots", {0.0f, 0.0f}, kPageSize);
    for (int s = 0; s < 12; ++s) {
      const engine::Vector2 at{AlbumSlotX(s), AlbumSlotY(s)};
      CardUI& card = CollectionWidgets::Card(slots, "Card" + std::to_string(s), at, kCardWidth);
      parts.cards[static_cast<size_t>(side)][static_cast<size_t>(s)] = &card;
      // The champion book gets no count labels and its counts stay null, so code that handles both
      // books must not read them unchecked. A label sits 180 below its card's centre: slot 0 has
      // it at 280, well above the next row's centre at 44.
      if (!champion)
        parts.counts[static_cast<size_t>(side)][static_cast<size_t>(s)] =
            &W::Label(slots, "Count" + std::to_string(s), "", 30, W::kInk, {at.x, at.y - 180.0f}, {200.0f, 44.0f});
    }
  }

  parts.screen = &W::Layer(root, "Screen");
  parts.titleText = &W::Label(*parts.screen, "Title", title, 46, W::kCream, {0.0f, 860.0f}, {900.0f, 64.0f});
  parts.pageText = &W::Label(*parts.screen, "Page", "", 34, CollectionWidgets::kMist, {0.0f, -800.0f}, {300.0f, 50.0f});

  // Added after the pages and texts so that the detail view covers them.
  parts.view = &W::Blocker(root, "View", 0.82f);
  // Made before the card to lie behind it. Both share a centre, and at 640 against 560 wide the
  // glow shows 40 beyond each side of the card.
  parts.viewGlow = &W::Picture(*parts.view, "Glow", "card_glow", {0.0f, 60.0f}, {640.0f, 880.0f}).gameObject();
  parts.viewCard = &CollectionWidgets::Card(*parts.view, "ViewCard", {0.0f, 60.0f}, 560.0f);
  parts.viewType = &W::Label(*parts.view, "Type", "", 40, W::kGold, {0.0f, -470.0f}, {960.0f, 60.0f});
  parts.viewTypeAnim = &CollectionWidgets::FadeClip(parts.viewType->gameObject(), "NoFoilText", 0.0f, 1.0f, 0.25f);
  // The second clip on the same Animation, so the label can play a plain fade or this one. The
  // text fades in by 0.2 s, dips to 0.6 at 0.4 s and is full again at 0.6 s, while its size
  // settles from 1.3 to 1 in the first half.
  AnimationClip foil("FoilText", 0.6f);
  foil.Track("", AnimatedProperty::Alpha, AnimationCurve{{0.0f, 0.0f}, {0.2f, 1.0f}, {0.4f, 0.6f}, {0.6f, 1.0f}});
  foil.Track("", AnimatedProperty::ScaleX, AnimationCurve{{0.0f, 1.3f}, {0.3f, 1.0f}});
  foil.Track("", AnimatedProperty::ScaleY, AnimationCurve{{0.0f, 1.3f}, {0.3f, 1.0f}});
  parts.viewTypeAnim->AddClip(std::move(foil));
  parts.view->SetActive(false);
  return parts;
}
