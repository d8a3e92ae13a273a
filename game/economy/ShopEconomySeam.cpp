/*
 * Passes the request to the live shop, or drops it without one.
 */
#include "game/economy/ShopEconomySeam.h"

#include "game/economy/ShopGameMode.h"

void ShopEconomySeam::EvaluateOfflineEarnings(bool showReport) {
  if (ShopGameMode* shop = ShopGameMode::S().m_Live) shop->EvaluateOfflineEarning(showReport);
}
