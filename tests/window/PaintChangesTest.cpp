/*
 * Checks partial repainting by drawing a change the usual way, then invalidating the window,
 * drawing the same scene whole and comparing the two pictures pixel by pixel. The portrait fixture
 * builds a scene of overlapping, masked and translucent layers, and its tests start from a settled
 * frame so that a drawing holds one change only. The host's count of painted pixels belongs to the
 * latest drawing, so it must be read before the next one. A separate landscape test covers the
 * bars beside the canvas, which take their look from the backdrop.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/MeshRenderer.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Transform.h"
#include "tests/window/WindowFixture.h"

namespace {

using lumen_test::Pixels;
using lumen_test::WindowWorld;

// The software window keeps its pixels between frames and paints again only where something changed. Each
// change must leave the frame exactly as painting it whole would.
class PaintChanges : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(w.host) << w.error;
    // A room in the world layer behind a card of layered pictures, a masked strip sliding inside it, texts.
    auto& eye = w.world.CreateObject("Camera");
    eye.AddComponent<engine::Transform>().SetLocalPosition({0, 0, -10});
    eye.AddComponent<engine::Camera>();
    auto& wall = w.world.CreateObject("Wall");
    wall.AddComponent<engine::Transform>().SetLocalScale({6, 10, 1});
    auto material = std::make_shared<engine::Material>("Wall");
    material->SetColor({0.3f, 0.25f, 0.2f, 1});
    wall.AddComponent<engine::MeshRenderer>().SetMaterial(material);
    // A plain pointer kept for a later colour change: it stays valid only while the renderer holds
    // the material, since the local shared pointer ends with SetUp.
    wallMaterial = material.get();

    // At two canvas units per pixel the card covers 300 by 420, or 126,000 of the window's 518,400
    // pixels, so even fading all of it can stay under the half-window limit for local changes.
    auto& card = Box("Card", {240, 500, 600, 840});
    cardGroup = &card.AddComponent<engine::CanvasGroup>();
    frame = &Picture("Frame", {0, 0, 600, 840}, "card_frame_Base", &card);
    art = &Picture("Art", {60, 300, 480, 480}, "card_back", &card);
    auto& window = Box("Window", {40, 120, 520, 160}, &card);
    window.AddComponent<engine::RectMask>();
    // The strip starts 100 units left of the window, so the mask cuts it in half; slid to 300 it
    // spans 300 to 500 and lies wholly inside the 520.
    strip = &Picture("Strip", {-100, 0, 200, 160}, "", &window);
    // Being translucent, the strip needs the layers under it painted again wherever it moves.
    strip->SetColor({1, 1, 1, 0.6f});
    name = &Label("Name", {40, 40, 520, 70}, "Glimmerwing", &card);
    Label("Caption", {100, 1500, 880, 80}, "A page of cards", nullptr);
    Settle();
  }

  // A null parent means the canvas itself; otherwise the rectangle is placed within the given
  // parent. Picture and Label follow the same rule.
  engine::GameObject& Box(const std::string& n, engine::Rect r, engine::GameObject* parent = nullptr) {
    return lumen_test::PlaceBox(w.world, n, r, parent ? *parent : canvas.gameObject());
  }
  engine::Image& Picture(const std::string& n, engine::Rect r, const std::string& sprite, engine::GameObject* parent) {
    return lumen_test::PlacePicture(w.world, n, r, sprite, parent ? *parent : canvas.gameObject());
  }
  engine::Text& Label(const std::string& n, engine::Rect r, const std::string& text, engine::GameObject* parent) {
    auto& label = Box(n, r, parent).AddComponent<engine::Text>();
    label.SetText(text);
    label.SetFontSize(48);
    label.SetColor({1, 0.9f, 0.5f, 1});
    label.SetAlignment(engine::TextAnchor::MiddleCenter);
    return label;
  }

  // Draws until a drawing paints nothing: the frame as it stands, whole.
  Pixels Settle() {
    // The first drawing paints whatever is pending, so the picture returned by the second has no
    // change of its own.
    w.Draw();
    return w.Draw();
  }

  // Nothing in the scene may change between the drawing under test and this call, or the two
  // pictures would differ for another reason than how they were painted.
  Pixels Whole() {
    w.host->Invalidate();
    return w.Draw();
  }

  WindowWorld w{540, 960};
  // Must stay declared after the window, because members are initialised in that order and the
  // canvas is created in its world.
  engine::Canvas& canvas = engine::Canvas::Create(w.world, "Canvas");
  engine::Material* wallMaterial = nullptr;
  engine::CanvasGroup* cardGroup = nullptr;
  engine::Image* frame = nullptr;
  engine::Image* art = nullptr;
  engine::Image* strip = nullptr;
  engine::Text* name = nullptr;
};

TEST_F(PaintChanges, AStillFramePaintsNothingAndKeepsItsPixels) {
  const Pixels before = Settle();
  const Pixels again = w.Draw();
  EXPECT_EQ(w.host->paintedPixels(), 0);
  int differing = 0;
  (void)again.DifferenceBox(before, differing);
  EXPECT_EQ(differing, 0);
}

TEST_F(PaintChanges, EveryChangeLeavesTheFrameAsAWholePaintingWould) {
  const long long whole = 540LL * 960LL;
  struct Case {
    const char* what;
    std::function<void()> change;
    bool local;  // paints less than half the window
  };
  // The cases run in this order on one scene and each keeps the changes before it. The picture
  // shown again, for one, would change nothing if it had not just been hidden.
  const std::vector<Case> cases = {
      {"a text's words", [&] { name->SetText("Emberfang the Second"); }, true},
      {"a picture's colour", [&] { art->SetColor({0.4f, 1, 0.4f, 1}); }, true},
      {"a picture's sprite", [&] { art->SetSprite("card_frame_Gold"); }, true},
      {"a masked strip sliding", [&] { strip->rectTransform()->SetAnchoredPosition({300, 0}); }, true},
      {"a picture moving", [&] { art->rectTransform()->SetAnchoredPosition({90, 250}); }, true},
      {"a picture hidden", [&] { art->gameObject().SetActive(false); }, true},
      {"a picture shown again", [&] { art->gameObject().SetActive(true); }, true},
      {"two layers swapping", [&] { art->gameObject().SetSiblingIndex(0); }, true},
      {"a group fading", [&] { cardGroup->SetAlpha(0.5f); }, true},
      {"the world layer's colour", [&] { wallMaterial->SetColor({0.1f, 0.3f, 0.5f, 1}); }, false},
  };
  for (const Case& c : cases) {
    const Pixels before = Settle();
    c.change();
    const Pixels painted = w.Draw();
    // Read now, because the whole painting on the next line is a drawing too and would replace the
    // count.
    const long long paintedPixels = w.host->paintedPixels();
    const Pixels expected = Whole();
    int wrong = 0;
    const SDL_Rect where = painted.DifferenceBox(expected, wrong);
    EXPECT_EQ(wrong, 0) << c.what << ": " << wrong << " pixels differ from a whole painting, around " << where.x << ","
                        << where.y << " " << where.w << "x" << where.h;
    int changed = 0;
    (void)expected.DifferenceBox(before, changed);
    // Guards the comparison above: a change that showed nothing would match a whole painting
    // without testing anything.
    EXPECT_GT(changed, 0) << c.what << " shows";
    EXPECT_GT(paintedPixels, 0) << c.what;
    // The wall lies behind everything else, so its colour change has no upper limit to keep.
    if (c.local) {
      EXPECT_LT(paintedPixels, whole / 2) << c.what << " repaints only around itself";
    }
  }
}

}  // namespace

namespace {

TEST(PaintChangesLandscape, BarsFollowTheBackdrop) {
  WindowWorld w{960, 540};
  ASSERT_TRUE(w.host) << w.error;
  engine::Canvas& canvas = engine::Canvas::Create(w.world, "Canvas");
  engine::GameObject& room = w.world.CreateObject("Room", &canvas.gameObject());
  auto& rt = room.AddComponent<engine::RectTransform>();
  // Anchored to opposite corners with no size added, the room fills the whole canvas.
  rt.SetAnchors({0, 0}, {1, 1});
  rt.SetSizeDelta({0, 0});
  auto& backdrop = room.AddComponent<engine::Image>();
  backdrop.SetSprite("card_back");
  w.Draw();
  const Pixels before = w.Draw();
  backdrop.SetColor({0.5f, 0.8f, 1.0f, 1.0f});
  // The bars lie outside the backdrop's own rectangle, so repainting that rectangle alone would
  // leave them with the old colour and fail the comparison below.
  const Pixels painted = w.Draw();
  w.host->Invalidate();
  const Pixels whole = w.Draw();
  int wrong = 0;
  (void)painted.DifferenceBox(whole, wrong);
  EXPECT_EQ(wrong, 0);
  int inBars = 0;
  const SDL_Rect bars = whole.DifferenceBox(before, inBars);
  // A 1080 by 1920 canvas fitted to 540 rows is about 304 pixels wide and starts near column 328,
  // so a difference left of column 100 can only be in the bar.
  EXPECT_LT(bars.x, 100) << "the bar on the left changed with the backdrop";
}

}  // namespace
