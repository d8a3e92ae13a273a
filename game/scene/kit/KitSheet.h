#pragma once

namespace engine {
class World;
}

// Registers the scene "KitSheet": every piece of the interface kit on one page, for the kit's documentation and
// its window test.
void RegisterKitSheetScene(engine::World& world);
