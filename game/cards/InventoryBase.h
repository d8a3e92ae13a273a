#pragma once

#include <filesystem>
#include <string>

#include "game/cards/MonsterData_SO.h"
#include "game/core/CSingleton.h"

// Holds the game's data assets; the card catalogue is the one the game rules read. Kept across scene loads.
class InventoryBase final : public CSingleton<InventoryBase> {
 public:
  // The catalogue entry of a monster type; null for None and for types the catalogue does not hold.
  static const MonsterData* GetMonsterData(EMonsterType monsterType);
  // The card picture of a monster type; "" for None.
  static std::string GetMonsterIconSprite(EMonsterType monsterType);
  // The loaded catalogue (empty when it could not be read).
  static const MonsterData_SO& Catalogue();

  // Replaces the catalogue (the scene builder and tests with a catalogue of their own).
  void SetMonsterData(MonsterData_SO catalogue) { m_MonsterData_SO = std::move(catalogue); }
  // Where the catalogue is read from: the world's "content_dir" setting, else the source tree's content folder.
  static std::filesystem::path CataloguePath();

  MonsterData_SO m_MonsterData_SO;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  bool m_IsInstance = false;
};
