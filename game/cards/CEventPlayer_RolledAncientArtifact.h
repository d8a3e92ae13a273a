#pragma once

#include "game/cards/EMonsterType.h"
#include "game/core/CEvent.h"

// A granted pack's artifact slot was taken; the payload names what it held.
class CEventPlayer_RolledAncientArtifact final : public CEvent {
 public:
  explicit CEventPlayer_RolledAncientArtifact(EMonsterType rolledArtifact) : m_RolledArtifact(rolledArtifact) {}
  const EMonsterType m_RolledArtifact;
};
