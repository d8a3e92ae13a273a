#pragma once

namespace engine {
class World;
}

// Registers the scene "Gallery": every kind of one monster's card on a page (six borders, plain and foil), its
// champion layout and a locked card's back, turned to the next monster by arrows, the wheel or a swipe.
void RegisterGalleryScene(engine::World& world);
