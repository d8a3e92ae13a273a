/*
 * Builds the champion album by wiring a ChampionCollectionScreen to the shared book in its
 * champion form. The listeners of the tap areas, page buttons and close button call that component
 * by reference, so it must outlive them; both sit under the same root. The book and screen parts
 * are hidden once everything is connected.
 */
#include "game/scene/collection/ChampionAlbumBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/collection/ChampionCollectionScreen.h"
#include "game/core/Localize.h"
#include "game/scene/collection/AlbumBookBuilder.h"
#include "game/scene/collection/CollectionWidgets.h"
#include "game/scene/economy/EconomyWidgets.h"
#include "game/scene/kit/KitButton.h"

using W = EconomyWidgets;

ChampionCollectionScreen& BuildChampionAlbum(engine::GameObject& canvas) {
  engine::GameObject& root = W::Layer(canvas, "ChampionAlbum");
  auto& album = root.AddComponent<ChampionCollectionScreen>();
  const AlbumBookParts book = BuildAlbumBook(root, true, Localize("Champion Cards"));
  WireAlbumBook(album, book);

  engine::GameObject& screen = *book.screen;
  engine::GameObject& taps = W::Node(screen, "Slots", {0.0f, -4.0f}, {940.0f, 1300.0f});
  for (int s = 0; s < 12; ++s) {
    // Without count labels to avoid, the area is centred on the card: slot 0 covers 310 to 610.
    // Rows are 416 apart, so neighbouring areas do not overlap. The invisible image gives the
    // button its hit area.
    engine::GameObject& tap =
        W::Node(taps, "Slot" + std::to_string(s), {AlbumSlotX(s), AlbumSlotY(s)}, {214.0f, 300.0f});
    tap.AddComponent<engine::Image>().SetColor({0.0f, 0.0f, 0.0f, 0.0f});
    tap.AddComponent<engine::Button>().onClick.AddListener([&album, s] { album.OnPressViewCard(s); });
  }
  CollectionWidgets::IconAt(screen, "Previous", "left", kit::ButtonStyle::Secondary, {-230.0f, -870.0f}, {100.0f, 100.0f},
                [&album] { album.OnPressPrevious(); });
  CollectionWidgets::IconAt(screen, "Next", "right", kit::ButtonStyle::Secondary, {230.0f, -870.0f}, {100.0f, 100.0f},
                [&album] { album.OnPressNext(); });
  CollectionWidgets::IconAt(screen, "Close", "close", kit::ButtonStyle::Danger, {470.0f, 860.0f}, {96.0f, 96.0f}, [&album] { album.CloseScreen(); });
  book.view->AddComponent<engine::Button>().onClick.AddListener([&album] { album.CloseViewCardScreen(); });
  // The root itself is left active, because it carries the album component that has to open these
  // two parts again.
  book.worldUI->SetActive(false);
  book.screen->SetActive(false);
  return album;
}
