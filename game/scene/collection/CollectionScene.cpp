/*
 * Assembles the collection part of the game's scene: chat, both albums and their entry buttons,
 * granted packs, trade table, name screen and particles. BuildCollection gives each group a canvas
 * from Root with a fixed sorting order, lets the builders fill it while it is inactive, and
 * switches all of them on together at the end. The main menu must be built first, because the
 * album entries are placed on its pages if they can be found. Debug dumps look the components up
 * by type when they are run.
 */
#include "game/scene/collection/CollectionScene.h"

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/headless/DumpRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/cards/OpenPackCardScreen.h"
#include "game/cards/StreamingChatScreen.h"
#include "game/collection/ChampionCollectionScreen.h"
#include "game/collection/CollectionScreen.h"
#include "game/collection/TradeCardScreen.h"
#include "game/core/Localize.h"
#include "game/online/StartPlayerNameScreen.h"
#include "game/scene/collection/AlbumScreenBuilder.h"
#include "game/scene/collection/ChampionAlbumBuilder.h"
#include "game/scene/collection/ChatOverlayBuilder.h"
#include "game/scene/collection/GrantedPackBuilder.h"
#include "game/scene/collection/NameScreenBuilder.h"
#include "game/scene/collection/TradeTableBuilder.h"
#include "game/scene/collection/UIParticlesBuilder.h"
#include "game/scene/economy/EconomyWidgets.h"
#include "game/scene/kit/KitButton.h"
#include "game/services/UIParticleManager.h"

using W = EconomyWidgets;

namespace {

// Above the shop's interface (10), below the gem shop (30); the trade and the granted packs open over the
// reveal (50); the name screen over everything but the particles.
constexpr int kChatOrder = 12;
constexpr int kAlbumOrder = 20;
constexpr int kGrantOrder = 52;
constexpr int kTradeOrder = 55;
constexpr int kNameOrder = 58;
constexpr int kParticleOrder = 65;

// The canvas comes back inactive, and the caller has to switch it on. A new canvas must also be
// added to the list at the end of BuildCollection, or it stays hidden.
engine::GameObject& Root(engine::World& world, const std::string& name, int order) {
  engine::Canvas& canvas = engine::Canvas::Create(world, name);
  canvas.SetSortingOrder(order);
  canvas.gameObject().SetActive(false);  // every component wakes once its references are wired
  return canvas.gameObject();
}

// Reports the first component of type T in the world, or a null JSON value when there is none. T
// needs a Dump method.
template <class T>
nlohmann::json DumpOf(engine::World& world) {
  const auto found = world.FindComponents<T>();
  return found.empty() ? nlohmann::json() : found.front()->Dump();
}

// The way into each album: on its page of the main menu, a picture of the book and a button that opens it; with
// no main menu in the scene, two buttons on the shop floor.
void BuildAlbumEntries(engine::World& world, engine::GameObject& floor, CollectionScreen& album,
                       ChampionCollectionScreen& champions) {
  // These paths depend on the object names and the page order of the main menu. If either page is
  // missing, both albums fall back to the shop floor buttons, so one album is never left with an
  // entry of the other kind.
  engine::GameObject* albumPage = world.Find("MenuCanvas/MainMenu/Slider/Page1/Content");
  engine::GameObject* championPage = world.Find("MenuCanvas/MainMenu/Slider/Page4/Content");
  if (albumPage == nullptr || championPage == nullptr) {
    // Two buttons 100 high at 62 above and below the centre leave a gap of 24 and fit into the 260
    // box.
    engine::GameObject& buttons = W::Node(floor, "AlbumButtons", {392.0f, -520.0f}, {260.0f, 260.0f});
    W::KitButton(buttons, "Album", "Album", kit::ButtonStyle::Primary, {0.0f, 62.0f}, {250.0f, 100.0f},
                  [&album] { album.OpenScreenToFirstAvailableCard(); });
    W::KitButton(buttons, "Champions", "Champions", kit::ButtonStyle::Accent, {0.0f, -62.0f}, {250.0f, 100.0f},
                  [&champions] { champions.OpenScreen(); });
    return;
  }
  auto entry = [](engine::GameObject& page, const char* sprite, const std::string& caption,
                  std::function<void()> open) {
    engine::GameObject& box = W::Node(page, "AlbumEntry", {0.0f, 60.0f}, {900.0f, 1200.0f});
    engine::Image& book = W::Picture(box, "Book", sprite, {0.0f, 120.0f}, {560.0f, 765.0f});
    // The picture is pressed like a button here, so it has to take raycasts.
    book.SetRaycastTarget(true);
    // The listener gets a copy of open, because the button below takes the original by move.
    // Swapping the two would hand this listener an emptied function.
    book.gameObject().AddComponent<engine::Button>().onClick.AddListener(open);
    // Wide enough that the longer caption ("Open the champion album") keeps a readable size.
    W::KitButton(box, "Open", caption, kit::ButtonStyle::Primary, {0.0f, -400.0f}, {600.0f, 120.0f}, std::move(open));
  };
  // The actions keep references to the albums, which live on another canvas than these buttons, so
  // the albums must not be destroyed while the menu entries remain.
  entry(*albumPage, "album_book", Localize("Open the album"), [&album] { album.OpenScreenToFirstAvailableCard(); });
  entry(*championPage, "album_book_champion", Localize("Open the champion album"), [&champions] { champions.OpenScreen(); });
}

void RegisterDumps(engine::World& world) {
  engine::DumpRegistry& dumps = engine::DumpRegistry::Of(world);
  // The lambdas capture the world and not the screens, so after a scene reload they report the new
  // components instead of following old pointers. A screen that is absent becomes a null entry and
  // the other entries are still written.
  dumps.Register("collection", [&world] {
    return nlohmann::json{{"album", DumpOf<CollectionScreen>(world)},
                          {"champions", DumpOf<ChampionCollectionScreen>(world)},
                          {"grantedPack", DumpOf<OpenPackCardScreen>(world)},
                          {"name", DumpOf<StartPlayerNameScreen>(world)},
                          {"particles", DumpOf<UIParticleManager>(world)}};
  });
  dumps.Register("trade", [&world] { return DumpOf<TradeCardScreen>(world); });
  dumps.Register("chat", [&world] { return DumpOf<StreamingChatScreen>(world); });
}

}  // namespace

void BuildCollection(engine::World& world) {
  // Comes first because the name screen below takes a reference to the chat. It activates its own
  // canvas, which is why it is not in the list at the end.
  StreamingChatScreen& chat = BuildChatOverlay(world, kChatOrder);

  // Both albums share one canvas and so one sorting order.
  engine::GameObject& albums = Root(world, "AlbumCanvas", kAlbumOrder);
  CollectionScreen& album = BuildAlbumScreen(albums);
  ChampionCollectionScreen& champions = BuildChampionAlbum(albums);
  // Order 11, just below the chat at 12. When the menu pages take the entries this canvas stays
  // empty.
  engine::GameObject& entry = Root(world, "AlbumButtonCanvas", kChatOrder - 1);
  // Has to follow both album builders, since the entry buttons hold references to what they
  // return.
  BuildAlbumEntries(world, entry, album, champions);

  engine::GameObject& grant = Root(world, "GrantedPackCanvas", kGrantOrder);
  BuildGrantedPackScreen(grant);
  engine::GameObject& trade = Root(world, "TradeCanvas", kTradeOrder);
  BuildTradeTable(trade);
  engine::GameObject& name = Root(world, "NameCanvas", kNameOrder);
  BuildNameScreen(name, chat);
  engine::GameObject& particles = Root(world, "UIParticleCanvas", kParticleOrder);
  BuildUIParticles(particles);

  RegisterDumps(world);
  // Runs after every builder, so components that wake here find their references set, including
  // those that point to another canvas.
  for (engine::GameObject* root : {&entry, &albums, &grant, &trade, &name, &particles}) root->SetActive(true);
}
