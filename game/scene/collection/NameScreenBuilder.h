#pragma once

class StartPlayerNameScreen;
class StreamingChatScreen;

namespace engine {
class GameObject;
}

// The first-run screen that names the shop: the name field with its edit button and messages, the confirm
// button, and the "is this right?" panel.
StartPlayerNameScreen& BuildNameScreen(engine::GameObject& canvas, StreamingChatScreen& chat);
