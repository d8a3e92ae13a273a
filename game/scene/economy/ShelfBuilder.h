#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

class ShopGameMode;

// The packs on the shop's three shelves with their price tags, the buy panel of the selected pack, the
// multi-pack confirmation, the earning banner, the shop camera, the tap rings and the foil-boost aura.
// `hud` is the economy's interface canvas.
ShopGameMode& BuildShelf(engine::World& world, engine::GameObject& hud);
