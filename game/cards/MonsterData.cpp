/*
 * Looks up an entry's shown texts on each call and stores nothing.
 */
#include "game/cards/MonsterData.h"

#include "game/cards/CardKind.h"
#include "game/core/Localize.h"

std::string MonsterData::GetName() const { return Localize(DisplayName); }

std::string MonsterData::GetRarityName() const { return CardKind::GetRarityName(Rarity); }
