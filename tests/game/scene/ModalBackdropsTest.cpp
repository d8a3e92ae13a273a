#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/scene/StartScene.h"
#include "game/scene/kit/KitColors.h"
#include "tests/game/support/GameWorld.h"

namespace {

// Every modal of the game dims the whole screen behind its panel and takes the taps there: a backdrop that
// covers less lets a tap beside the panel reach the shop behind it.
TEST(ModalBackdrops, EveryBackdropCoversTheWholeScreen) {
  GameWorld g;
  RegisterGameScenes(g.world);
  g.world.LoadScene("Start");
  g.Frame();
  std::vector<std::string> backdrops;
  std::function<void(engine::GameObject&, const std::string&)> walk = [&](engine::GameObject& object,
                                                                          const std::string& path) {
    const std::string here = path.empty() ? object.name() : path + "/" + object.name();
    const auto* image = object.GetComponent<engine::Image>();
    const auto* rt = object.GetComponent<engine::RectTransform>();
    // A modal's root is a backdrop that holds its panel (a dim laid over part of a panel is not one).
    const bool holdsPanel = std::any_of(object.children().begin(), object.children().end(),
                                        [](const engine::GameObject* c) { return c->name() == "Panel"; });
    if (image != nullptr && rt != nullptr && image->color() == kit::color::kBackdrop && holdsPanel) {
      backdrops.push_back(here);
      const engine::Rect r = rt->CanvasRect();
      EXPECT_TRUE(r.width >= 1080.0f && r.height >= 1920.0f) << here << " covers " << r.width << "x" << r.height;
    }
    for (engine::GameObject* child : object.children()) walk(*child, here);
  };
  for (engine::GameObject* root : g.world.Roots()) walk(*root, "");
  EXPECT_GE(backdrops.size(), 10u) << "the scene's modals were not found";
}

}  // namespace
