#pragma once

namespace engine {
class World;
}

// The collection's part of the Start scene: the livestream chat, the two albums and their buttons, the trade
// table, the granted-pack screen, the first-run name screen and the interface particles, with the dumps
// "collection", "trade" and "chat".
void BuildCollection(engine::World& world);
