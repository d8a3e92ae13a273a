#pragma once

class StreamingChatScreen;

namespace engine {
class World;
}

// The livestream overlay in the shop's lower left, on a canvas of its own that outlives scene loads: channel
// title with its badge, the live badge and viewer count, and the six-line chat.
StreamingChatScreen& BuildChatOverlay(engine::World& world, int sortingOrder);
