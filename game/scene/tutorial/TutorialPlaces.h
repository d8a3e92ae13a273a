#pragma once

#include "game/scene/tutorial/TutorialBuilder.h"

namespace engine {
class World;
}

// The places and screens the tutorial's steps name, found in the scene the other builders have made. Called
// after them; whatever is not there yet is left out (its steps go without a pointer or a screen).
TutorialSceneLinks FindTutorialLinks(engine::World& world);
