#pragma once

class OpenPackCardScreen;

namespace engine {
class GameObject;
}

// The flat opening screen of granted packs: the pack and its torn halves, the four-card stack and its final
// spread, the grid of forty for several packs, the fame count-up with its double-fame button, and the detail view.
OpenPackCardScreen& BuildGrantedPackScreen(engine::GameObject& canvas);
