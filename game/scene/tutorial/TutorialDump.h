#pragma once

namespace engine {
class World;
}

// `dump tutorial` for play scripts: the player's progress and what the overlay shows.
void RegisterTutorialDump(engine::World& world);
