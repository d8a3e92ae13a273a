#pragma once

namespace engine {
class World;
}  // namespace engine

class CardOpeningSequence;

// The pack reveal on its own canvas above the shop: the dimmed backdrop, the glow, the pack that tears along
// the finger with the hand, the flipping card and the stack of seven, the final spread with its stars and fame
// ribbon, the 35-card grid of a multi-pack, and the Take and Trade buttons.
CardOpeningSequence& BuildRevealScreen(engine::World& world);
