#pragma once

namespace engine {
class GameObject;
}  // namespace engine

class CardOpeningSequence;
class CurrencyManager;
class ShopScreen;

// The gem shop: a slide-in list of the coin packs and premium card packs of the shop table, each bought for
// gems once the server agrees.
ShopScreen& BuildGemShop(engine::GameObject& layer, CardOpeningSequence& reveal, const CurrencyManager& counters);
