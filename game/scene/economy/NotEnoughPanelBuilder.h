#pragma once

namespace engine {
class GameObject;
}  // namespace engine

class NotEnoughGoldGemScreen;

// "Not enough coins": the panel that points the player to the gem shop's coin packs.
NotEnoughGoldGemScreen& BuildNotEnoughPanel(engine::GameObject& modals);
