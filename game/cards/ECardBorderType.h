#pragma once

#include <cstdint>

// A card's edition; with the foil flag it picks one of a monster's twelve collection slots.
enum class ECardBorderType : int32_t { Base = 0, FirstEdition = 1, Silver = 2, Gold = 3, EX = 4, FullArt = 5 };
