/*
 * Numbers the currencies; CurrencyParticleSpawnerManager uses the values as indexes into its
 * three-slot arrays, so they must stay 0 to 2 without gaps.
 */
#pragma once

enum class ECurrencyType { Gold = 0, Gem = 1, FamePoint = 2 };
