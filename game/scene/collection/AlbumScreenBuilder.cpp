/*
 * Turns the shared book into the working card album. BuildAlbumScreen adds the CollectionScreen
 * component, wires the book's parts to it, then adds the controls, whose listeners call back into
 * that component. BuildSortPicker hangs a separate picker under the same root and links it with
 * the album in both directions. The book and the screen controls are hidden at the end, while the
 * root that carries the component stays active itself.
 */
#include "game/scene/collection/AlbumScreenBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/collection/CollectionScreen.h"
#include "game/collection/CollectionSortingScreen.h"
#include "game/core/Localize.h"
#include "game/scene/collection/AlbumBookBuilder.h"
#include "game/scene/collection/CollectionWidgets.h"
#include "game/scene/economy/EconomyWidgets.h"
#include "game/scene/kit/KitButton.h"

using W = EconomyWidgets;

namespace {

// A term's place in this list is the index its button passes to OnPressButton, so reordering the
// terms changes which sort each button asks for.
constexpr const char* kSortTerms[] = {"Default", "Amount", "Fame", "Type", "Rarity"};

CollectionSortingScreen& BuildSortPicker(engine::GameObject& root, CollectionScreen& album) {
  engine::GameObject& host = W::Layer(root, "SortPicker");
  auto& picker = host.AddComponent<CollectionSortingScreen>();
  engine::GameObject& group = W::Blocker(host, "Group", 0.6f);
  // The dimmed backing is itself a button, so a press beside the panel closes the picker.
  group.AddComponent<engine::Button>().onClick.AddListener([&picker] { picker.CloseScreen(); });
  engine::GameObject& panel = W::Node(group, "Panel", {0.0f, 0.0f}, {620.0f, 760.0f});
  W::Tint(panel, "Back", CollectionWidgets::kNight, {0.0f, 0.0f}, {620.0f, 760.0f});
  W::Label(panel, "Title", Localize("Sort by"), 44, W::kCream, {0.0f, 310.0f}, {560.0f, 60.0f});
  // Starts at the first button's position and is created before the buttons to lie behind them. At
  // 540 by 108 against 500 by 96 it shows as a rim of 20 at the sides and 6 above and below.
  picker.m_HighlightBtn =
      W::Tint(panel, "Highlight", CollectionWidgets::kViolet, {0.0f, 200.0f}, {540.0f, 108.0f})
          .gameObject()
          .GetComponent<engine::RectTransform>();
  // Rows are 115 apart and 96 high, which leaves gaps of 19; the fifth ends up at 200 - 460 =
  // -260. The listener copies i, because a reference to the loop variable would dangle by the time
  // the button is pressed.
  for (int i = 0; i < 5; ++i) {
    engine::Button& button =
        W::KitButton(panel, std::string("Sort") + kSortTerms[i], kSortTerms[i], kit::ButtonStyle::Secondary,
                      {0.0f, 200.0f - 115.0f * static_cast<float>(i)}, {500.0f, 96.0f},
                      [&picker, i] { picker.OnPressButton(i); });
    picker.m_BtnList[static_cast<size_t>(i)] = button.gameObject().GetComponent<engine::RectTransform>();
  }
  picker.m_ScreenGrp = &group;
  picker.m_CollectionScreen = &album;
  // Only the group is hidden. The host with the picker component stays active, so the picker can
  // show its group later.
  group.SetActive(false);
  return picker;
}

}  // namespace

CollectionScreen& BuildAlbumScreen(engine::GameObject& canvas) {
  engine::GameObject& root = W::Layer(canvas, "CollectionAlbum");
  auto& album = root.AddComponent<CollectionScreen>();
  const AlbumBookParts book = BuildAlbumBook(root, false, Localize("Album"));
  WireAlbumBook(album, book);
  // The count labels are wired here and not in WireAlbumBook, because the champion book has none.
  album.m_CardCountTextList1 = book.counts[0];
  album.m_CardCountTextList2 = book.counts[1];

  engine::GameObject& screen = *book.screen;
  album.m_CollectedText =
      &W::Label(screen, "Collected", "", 30, CollectionWidgets::kMist, {0.0f, 800.0f}, {900.0f, 44.0f});
  // Taps on the page open a card's detail view; one invisible button per slot, over the front side.
  engine::GameObject& taps = W::Node(screen, "Slots", {0.0f, -4.0f}, {940.0f, 1300.0f});
  // The parent node's y of -4 is the book's -10 plus the page's 6, which lines these slots up with
  // the cards although they hang under the screen and not under the page. Each area is raised by
  // 20 and 340 high, so slot 0 covers 310 to 650 and stays clear of its count label around 280.
  for (int s = 0; s < 12; ++s) {
    engine::GameObject& tap = W::Node(taps, "Slot" + std::to_string(s), {AlbumSlotX(s), AlbumSlotY(s) + 20.0f},
                                      {214.0f, 340.0f});
    // The image is fully transparent but must stay, as it gives the button an area to be hit on.
    auto& hit = tap.AddComponent<engine::Image>();
    hit.SetColor({0.0f, 0.0f, 0.0f, 0.0f});
    // The index is the slot on the shown page, 0 to 11, and not a position in the whole
    // collection; the album has to add the page itself.
    tap.AddComponent<engine::Button>().onClick.AddListener([&album, s] { album.OnPressViewCard(s); });
  }
  const float y = -870.0f;
  W::KitButton(screen, "PreviousTen", "-10", kit::ButtonStyle::Secondary, {-400.0f, y}, {150.0f, 96.0f},
                [&album] { album.OnPressPreviousTen(); });
  CollectionWidgets::IconAt(screen, "Previous", "left", kit::ButtonStyle::Secondary, {-230.0f, y}, {100.0f, 100.0f},
                [&album] { album.OnPressPrevious(); });
  W::KitButton(screen, "Sort", "Sort", kit::ButtonStyle::Primary, {0.0f, y}, {220.0f, 96.0f},
                [&album] { album.OnPressOpenSortingScreen(); });
  CollectionWidgets::IconAt(screen, "Next", "right", kit::ButtonStyle::Secondary, {230.0f, y}, {100.0f, 100.0f}, [&album] { album.OnPressNext(); });
  W::KitButton(screen, "NextTen", "+10", kit::ButtonStyle::Secondary, {400.0f, y}, {150.0f, 96.0f},
                [&album] { album.OnPressNextTen(); });
  CollectionWidgets::IconAt(screen, "Close", "close", kit::ButtonStyle::Danger, {470.0f, 860.0f}, {96.0f, 96.0f}, [&album] { album.CloseScreen(); });
  // The whole detail view acts as its own close button.
  book.view->AddComponent<engine::Button>().onClick.AddListener([&album] { album.CloseViewCardScreen(); });

  // Built after the detail view, and so drawn above the rest of the album.
  album.m_CollectionSortingScreen = &BuildSortPicker(root, album);
  book.worldUI->SetActive(false);
  book.screen->SetActive(false);
  return album;
}
