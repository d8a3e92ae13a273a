#pragma once

#include <cstdint>

// The kinds of pooled effect objects.
enum class PoolObjectType : int32_t { none = 0, slashHitFX = 1, explosionFX = 2 };
