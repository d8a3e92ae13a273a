#pragma once

namespace engine {
class GameObject;
}  // namespace engine

class DailyRewardScreen;

// The daily gift: its button on the left edge of the shop and the panel that claims the day's gems.
DailyRewardScreen& BuildDailyReward(engine::GameObject& hud, engine::GameObject& modals);
