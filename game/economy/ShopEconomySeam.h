#pragma once

#include "game/core/GameSeams.h"

// The game manager's way into the shop economy: the offline earnings it asks for on resume.
class ShopEconomySeam final : public IShopEconomySeam {
 public:
  void EvaluateOfflineEarnings(bool showReport) override;
};
