#pragma once

namespace engine {
class World;
}  // namespace engine

// Builds the shop economy's part of the Start scene: the packs on the shelves and the buy panel, the top bar,
// the reveal, the offline report, the boosts and the daily gift, the not-enough panel and the gem shop; wires
// them to each other, connects the game manager's shop seam and registers `dump economy`.
void BuildEconomy(engine::World& world);
