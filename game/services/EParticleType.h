#pragma once

#include <cstdint>

// The interface particle effects, by their place in the particle manager's list.
enum class EParticleType : int32_t { ArenaRankUpFirework = 0, StarStream = 1 };
