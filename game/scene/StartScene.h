#pragma once

namespace engine {
class World;
}

// Registers the game's one scene, "Start", which creates every manager and screen of the game.
void RegisterGameScenes(engine::World& world);
