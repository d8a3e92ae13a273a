#pragma once

#include <initializer_list>
#include <string>

#include "game/cards/InventoryBase.h"
#include "game/cards/MonsterTypeName.h"
#include "tests/game/support/GameWorld.h"

// A game world with the card catalogue loaded from the content folder, or replaced by a small one.
class CardsWorld : public GameWorld {
 public:
  explicit CardsWorld(uint64_t seed = 1) : GameWorld(Options(seed)) { InventoryBase::Instance(); }

  // Replaces the catalogue by entries 1..n of the given rarities, all shown.
  static void UseCatalogue(std::initializer_list<ERarity> rarities) {
    MonsterData_SO catalogue;
    catalogue.m_DataList.resize(1);
    int type = 1;
    for (const ERarity rarity : rarities) {
      MonsterData entry;
      entry.MonsterType = static_cast<EMonsterType>(type);
      entry.Name = std::string(MonsterTypeName(entry.MonsterType));
      entry.DisplayName = entry.Name;
      entry.Rarity = rarity;
      entry.ElementIndex = EElementIndex::Fire;
      catalogue.m_DataList.push_back(entry);
      catalogue.m_ShownMonsterList.push_back(entry.MonsterType);
      ++type;
    }
    InventoryBase::Instance()->SetMonsterData(std::move(catalogue));
  }

  static ERarity RarityOf(EMonsterType type) { return InventoryBase::GetMonsterData(type)->Rarity; }

 private:
  static engine::WorldOptions Options(uint64_t seed) {
    engine::WorldOptions options;
    options.seed = seed;
    options.app.config["content_dir"] = LUMEN_SOURCE_DIR "/content";
    return options;
  }
};
