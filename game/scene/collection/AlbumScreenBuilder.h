#pragma once

class CollectionScreen;

namespace engine {
class GameObject;
}

// The card album with its page buttons, progress line, sort picker and detail view.
CollectionScreen& BuildAlbumScreen(engine::GameObject& canvas);
