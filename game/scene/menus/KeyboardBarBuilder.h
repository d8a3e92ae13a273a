#pragma once

namespace engine {
class World;
}

// The bar over the bottom of the screen that shows what is typed while the keyboard is open.
void BuildKeyboardBar(engine::World& world);
