#pragma once

namespace engine {
class World;
class GameObject;
}  // namespace engine

// The canvas the menus' modal screens lie on, above the main menu: made on first use in the scene.
engine::GameObject& PopupCanvas(engine::World& world);
