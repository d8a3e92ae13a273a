#pragma once

namespace engine {
class GameObject;
}  // namespace engine

class WatchAdScreen;

// The round side buttons of the free boosts down the right edge of the shop: coins, gems and the two foil
// boosts.
WatchAdScreen& BuildBoostButtons(engine::GameObject& hud);
