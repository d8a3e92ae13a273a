#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/scene/kit/KitColors.h"
#include "game/scene/kit/KitSheet.h"
#include "game/scene/kit/KitText.h"
#include "tests/window/WindowFixture.h"

namespace {

using lumen_test::Pixels;
using lumen_test::WindowWorld;

class KitSheet : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(w.host) << w.error;
    RegisterKitSheetScene(w.world);
    w.world.LoadScene("KitSheet");
    w.host->Frame();
    w.host->Frame();
  }
  // The pixel at a fraction of an object's rectangle (x from the left, y from the top).
  SDL_Color At(const Pixels& frame, const char* path, float fx, float fy) {
    engine::GameObject* object = w.world.Find(path);
    EXPECT_NE(object, nullptr) << path;
    if (object == nullptr) return {};
    const SDL_Rect r = w.ToPixels(object->GetComponent<engine::RectTransform>()->CanvasRect());
    return frame.At(r.x + static_cast<int>(static_cast<float>(r.w) * fx), r.y + static_cast<int>(static_cast<float>(r.h) * fy));
  }
  static bool Near(SDL_Color c, engine::Color want, int tolerance = 40) {
    const auto d = [](Uint8 got, float f) { return std::abs(static_cast<int>(got) - static_cast<int>(f * 255.0f)); };
    return d(c.r, want.r) < tolerance && d(c.g, want.g) < tolerance && d(c.b, want.b) < tolerance;
  }

  WindowWorld w{540, 960};
};

TEST_F(KitSheet, DrawsEveryPieceInItsColours) {
  const Pixels frame = w.Draw();
  ASSERT_TRUE(frame.valid());
  if (const char* shot = std::getenv("LUMEN_KIT_SHOT")) frame.Save(shot);
  // Button faces carry their style's colour (lightened by the gloss on the upper half at most a little).
  // Left of the label and below the gloss, a button's face is its style's colour.
  EXPECT_TRUE(Near(At(frame, "Canvas/KitSheet/Buttons/Danger", 0.12f, 0.5f), kit::color::kDanger));
  EXPECT_TRUE(Near(At(frame, "Canvas/KitSheet/Buttons/Primary", 0.12f, 0.5f), kit::color::kPrimary));
  EXPECT_TRUE(Near(At(frame, "Canvas/KitSheet/Buttons/Disabled", 0.12f, 0.5f), kit::color::kDisabled));
  // A row's well between its texts and its control; the panel's face; the focused tab.
  EXPECT_TRUE(Near(At(frame, "Canvas/KitSheet/Panel/Content/Rows/MusicRow", 0.55f, 0.9f), kit::color::kPanelInset));
  EXPECT_TRUE(Near(At(frame, "Canvas/KitSheet/Panel", 0.5f, 0.985f), kit::color::kPanel));
  EXPECT_TRUE(Near(At(frame, "Canvas/KitSheet/BottomBar/Buttons/Tab2", 0.15f, 0.3f), kit::color::kTabFocused));
  // Switched on, a toggle's track is green at its left end; switched off, it is the empty track.
  EXPECT_TRUE(Near(At(frame, "Canvas/KitSheet/Panel/Content/Rows/MusicRow/Right/Toggle", 0.2f, 0.5f), kit::color::kPrimary));
  EXPECT_TRUE(Near(At(frame, "Canvas/KitSheet/Panel/Content/Rows/SaveRow/Right/Toggle", 0.8f, 0.5f), kit::color::kTrack));
}

TEST_F(KitSheet, EveryTextFitsItsBox) {
  for (auto* text : w.world.FindComponents<kit::KitText>()) {
    text->Refresh();
    EXPECT_TRUE(text->Fits()) << text->gameObject().Path();
  }
}

}  // namespace
