#pragma once

namespace engine {
class World;
class GameObject;
}  // namespace engine

// The online managers (backend session, cloud save, game services, notifications, achievements, deep links),
// placed once under the kept managers object, with the "backend" dump of scripted play.
void BuildOnlineManagers(engine::World& world, engine::GameObject& managers);
