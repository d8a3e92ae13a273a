#pragma once

namespace engine {
class World;
}

// "dump menus" in scripted play: the main menu's page, which menu screens are open, the language and what the
// sound channels play at.
void RegisterMenusDump(engine::World& world);
