/*
 * Loads the card catalogue when the first component wakes and serves it through static lookups.
 * The owner is recorded per world and survives scene loads, so a copy that wakes later destroys
 * its object without loading anything. Lookups go through Catalogue(), which gives an empty
 * catalogue when there is no instance.
 */
#include "game/cards/InventoryBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace {

// The first component to wake takes the role; later copies remove themselves.
struct Owner {
  InventoryBase* instance = nullptr;
};

const MonsterData_SO& EmptyCatalogue() {
  // Static, so the returned reference stays valid after the call.
  static const MonsterData_SO empty;
  return empty;
}

}  // namespace

std::filesystem::path InventoryBase::CataloguePath() {
  std::string content = engine::World::Require().App().Config("content_dir");
#ifdef LUMEN_CONTENT_DIR
  if (content.empty()) content = LUMEN_CONTENT_DIR;
#endif
  return std::filesystem::path(content) / "catalogue" / "monsters.json";
}

const MonsterData_SO& InventoryBase::Catalogue() {
  const InventoryBase* self = Instance();
  return self != nullptr ? self->m_MonsterData_SO : EmptyCatalogue();
}

const MonsterData* InventoryBase::GetMonsterData(EMonsterType monsterType) { return Catalogue().Find(monsterType); }

std::string InventoryBase::GetMonsterIconSprite(EMonsterType monsterType) {
  const MonsterData* data = GetMonsterData(monsterType);
  return data != nullptr ? data->m_MonsterIcon : std::string();
}

void InventoryBase::Awake() {
  Owner& owner = engine::WorldStatic<Owner>();
  if (owner.instance != nullptr && owner.instance != this) {
    // Leaves before m_IsInstance is set, so the copy's OnDestroy does not clear the real owner.
    gameObject().Destroy();
    return;
  }
  owner.instance = this;
  m_IsInstance = true;
  world().DontDestroyOnLoad(gameObject());
  std::string error;
  // On failure the member keeps its empty default, and lookups find nothing.
  if (auto catalogue = MonsterData_SO::Load(CataloguePath(), &error)) {
    m_MonsterData_SO = std::move(*catalogue);
  } else {
    // Without a catalogue every pack is empty and the album shows nothing; say why loudly.
    engine::Log().error("The card catalogue could not be loaded: {}", error);
  }
}

void InventoryBase::OnDestroy() {
  // Frees the role, so that a component waking later in this world can take it.
  if (m_IsInstance) engine::WorldStatic<Owner>().instance = nullptr;
  CSingleton<InventoryBase>::OnDestroy();
}
