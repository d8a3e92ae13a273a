#pragma once

namespace engine {
class GameObject;
}  // namespace engine

class NotEnoughGoldGemScreen;

// "Not enough coins" (pointing to the gem shop's coin packs), "Not enough gems" (where gems come from) and
// "Gems received".
NotEnoughGoldGemScreen& BuildNotEnoughPanel(engine::GameObject& modals);
