#pragma once

#include <functional>
#include <map>
#include <string>

#include "game/screens/TutorialSubGroup.h"

namespace engine {
class World;
}

class TutorialManager;

// What the tutorial's steps point at and open, as the other screens' builders made them. Places are object paths
// of the scene; a place or screen the scene does not have leaves its steps without a pointer or without a screen.
struct TutorialSceneLinks {
  std::map<std::string, std::string> places;         // "shelfPack" -> "Canvas/Shop/..."
  std::map<std::string, TutorialScreenLink> screens;  // "album" -> opens the album
  std::function<void()> openNameScreen;               // empty: the game goes on without a name, as when offline
};

// Builds the tutorial overlay from the content folder's steps, on its own canvas above the game's: a speech
// bubble with the step's text (and a Next button for steps that move on by a tap), and a bobbing arrow on the
// step's target. Nothing else is covered: the game stays playable around the bubble. Returns the manager of the first tutorial, or null when the steps cannot be read
// (the reason is logged as an error and the game runs without a tutorial).
TutorialManager* BuildTutorial(engine::World& world, const TutorialSceneLinks& links);
