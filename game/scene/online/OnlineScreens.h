#pragma once

namespace engine {
class World;
class GameObject;
}  // namespace engine

// The canvas above every other screen, holding the loading, no-connection and updating overlays.
engine::GameObject& OnlineOverlayCanvas(engine::World& world);

void BuildLoadingScreen(engine::World& world);
void BuildNoConnectionScreen(engine::World& world);
void BuildUpdatingServerScreen(engine::World& world);

// All three, in the order they stack.
void BuildOnlineOverlays(engine::World& world);
