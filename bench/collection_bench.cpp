// Collection: sorting the whole album by each order, drawing one album page, and rebuilding the chat box.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/cards/CardUI.h"
#include "game/cards/InventoryBase.h"
#include "game/cards/StreamingChatScreen.h"
#include "game/collection/CollectionScreen.h"
#include "game/collection/CollectionSortOrder.h"
#include "game/core/CEventManager.h"
#include "game/player/CPlayerData.h"

namespace {

// A world with the shipped catalogue and a collection that owns two thirds of every monster's kinds, with
// counts that give the count and fame orders plenty of ties.
struct CollectionBenchWorld {
  engine::World world;
  CollectionBenchWorld() {
    CEventManager::Instance();
    CPlayerData::Instance();
    InventoryBase::Instance();
    auto& list = CPlayerData::S().m_CardCollectedList;
    for (size_t i = 12; i < list.size(); ++i) list[i] = i % 3 == 0 ? 0 : static_cast<int>(1 + i % 7);
  }
};

void BM_SortWholeAlbum(benchmark::State& state) {
  CollectionBenchWorld w;
  const auto order = static_cast<ECollectionSortingType>(state.range(0));
  const int monsters = InventoryBase::Catalogue().ShownCount();
  for (auto _ : state) {
    std::vector<int> sorted = CollectionSortOrder::Build(order, monsters);
    benchmark::DoNotOptimize(sorted.data());
  }
  state.SetLabel(std::to_string(12 * monsters) + " kinds");
}
BENCHMARK(BM_SortWholeAlbum)->DenseRange(0, 4)->ArgName("order")->Unit(benchmark::kMicrosecond);

// The count order as the first-smaller insertion would build it, for comparison with the stable sort above.
void BM_AmountByInsertion(benchmark::State& state) {
  CollectionBenchWorld w;
  const int monsters = InventoryBase::Catalogue().ShownCount();
  for (auto _ : state) {
    std::vector<int> placed, keys;
    for (int index = 12; index < 12 * (monsters + 1); ++index) {
      const int key = CPlayerData::GetCardAmountByIndex(index);
      const auto at = std::find_if(keys.begin(), keys.end(), [key](int k) { return k < key; }) - keys.begin();
      placed.insert(placed.begin() + at, index);
      keys.insert(keys.begin() + at, key);
    }
    benchmark::DoNotOptimize(placed.data());
  }
}
BENCHMARK(BM_AmountByInsertion)->Unit(benchmark::kMicrosecond);

// Turning to a page draws its twelve faces and counts: the card widget's whole tree for each.
void BM_DrawAlbumPage(benchmark::State& state) {
  CollectionBenchWorld w;
  engine::GameObject& root = w.world.CreateObject("Album");
  auto& album = root.AddComponent<CollectionScreen>();
  for (size_t s = 0; s < CollectionScreen::kSlots; ++s) {
    engine::GameObject& card = w.world.CreateObject("Card", &root);
    CardUI& face = card.AddComponent<CardUI>();
    face.m_CardFront = &w.world.CreateObject("Front", &card);
    face.m_CardBack = &w.world.CreateObject("Back", &card);
    face.m_NormalGrp = &w.world.CreateObject("Normal", &card);
    face.m_FoilGrp = &w.world.CreateObject("Foil", &card);
    for (auto* text : {&face.m_MonsterNameText, &face.m_FameText, &face.m_RarityText, &face.m_FirstEditionText,
                       &face.m_NumberText, &face.m_Stat1Text, &face.m_Stat2Text})
      *text = &w.world.CreateObject("Text", &card).AddComponent<engine::Text>();
    album.m_CardList1[s] = album.m_CardList2[s] = &face;
    album.m_CardCountTextList1[s] = album.m_CardCountTextList2[s] = &w.world.CreateObject("Count", &root).AddComponent<engine::Text>();
  }
  album.m_SortingType = ECollectionSortingType::Fame;
  album.OnSortingMethodUpdated(true);
  int page = 1;
  for (auto _ : state) {
    album.m_CurrentIndex = page;
    album.UpdateCardUI(0);
    page = page % album.m_MaxPage + 1;
  }
}
BENCHMARK(BM_DrawAlbumPage)->Unit(benchmark::kMicrosecond);

// The chat box from its six kept lines, as after every idle and donation line.
void BM_ChatRebuild(benchmark::State& state) {
  CollectionBenchWorld w;
  engine::GameObject& root = w.world.CreateObject("Chat");
  auto& chat = root.AddComponent<StreamingChatScreen>();
  chat.m_Text = &w.world.CreateObject("Box", &root).AddComponent<engine::Text>();
  const std::string line = "<size=70%><color=#AFAFAF>10:42</color></size> CleverEel: the shelves look so clean today";
  for (auto _ : state) {
    chat.m_StringList.push_back(line);
    chat.RebuildChatBox();
    benchmark::DoNotOptimize(chat.m_StringText.data());
  }
}
BENCHMARK(BM_ChatRebuild);

}  // namespace

BENCHMARK_MAIN();
