#pragma once

namespace engine {
class World;
}

// The settings panel and its sub-panels on the pop-up canvas ("PopupCanvas/Settings"), opened from the main
// menu's "More" page.
void BuildSettingsScreen(engine::World& world);
