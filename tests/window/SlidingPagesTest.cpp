#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/window/WindowFixture.h"

namespace {

using lumen_test::Pixels;
using lumen_test::WindowWorld;

// A menu of three window-wide pages sliding sideways between a backdrop and a bar and a see-through bubble that
// stay: pages leave and enter the window, what slides under a full-window picture shows nothing, and a veil
// fades in over it all. However little each frame paints, and whatever it copies from a picture of the still
// layers under the change, it must show what painting it whole, every layer drawn itself, would.
class SlidingPages : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(w.host) << w.error;
    backdrop = &Fill("Backdrop", {0, 0, 1080, 1920}, {0.1f, 0.08f, 0.2f, 1}, canvas.gameObject());
    slider = &Box("Slider", {0, 0, 1080, 1920}, canvas.gameObject());
    for (int page = 0; page < 3; ++page) {
      auto& p = Box("Page" + std::to_string(page), {1080.0f * page, 0, 1080, 1920}, *slider);
      Fill("Ground", {40, 200, 1000, 1500}, {0.95f, 0.92f, 0.85f, 1}, p);
      Fill("Shadow", {80, 660, 920, 800}, {0, 0, 0, 0.35f}, p);
      Picture("Art", {300, 900, 480, 480}, "card_back", p);
      Label("Title", {60, 1500, 960, 120}, "Page " + std::to_string(page + 1), p);
    }
    Fill("Bar", {0, 0, 1080, 180}, {0.25f, 0.2f, 0.45f, 1}, canvas.gameObject());
    Label("BarLabel", {0, 40, 1080, 100}, "Packs  Album  Ranking", canvas.gameObject());
    Fill("Bubble", {100, 820, 880, 300}, {1, 1, 1, 0.6f}, canvas.gameObject());
    cover = &Picture("Cover", {0, 0, 1080, 1920}, "online_loading_bg", canvas.gameObject());
    cover->gameObject().SetActive(false);
    w.Draw();
    w.Draw();
  }

  engine::GameObject& Box(const std::string& n, engine::Rect r, engine::GameObject& parent) {
    return lumen_test::PlaceBox(w.world, n, r, parent);
  }
  engine::Image& Picture(const std::string& n, engine::Rect r, const std::string& sprite, engine::GameObject& parent) {
    return lumen_test::PlacePicture(w.world, n, r, sprite, parent);
  }
  engine::Image& Fill(const std::string& n, engine::Rect r, engine::Color color, engine::GameObject& parent) {
    engine::Image& fill = Picture(n, r, "", parent);
    fill.SetColor(color);
    return fill;
  }
  void Label(const std::string& n, engine::Rect r, const std::string& text, engine::GameObject& parent) {
    auto& label = Box(n, r, parent).AddComponent<engine::Text>();
    label.SetText(text);
    label.SetFontSize(56);
    label.SetColor({0.2f, 0.1f, 0.3f, 1});
    label.SetAlignment(engine::TextAnchor::MiddleCenter);
  }

  void SlideTo(float x) { slider->GetComponent<engine::RectTransform>()->SetAnchoredPosition({x, 0}); }

  static int Differing(const Pixels& a, const Pixels& b) {
    int count = 0;
    (void)a.DifferenceBox(b, count);
    return count;
  }

  WindowWorld w{540, 960};
  engine::Canvas& canvas = engine::Canvas::Create(w.world, "Canvas");
  engine::Image* backdrop = nullptr;
  engine::GameObject* slider = nullptr;
  engine::Image* cover = nullptr;
};

TEST_F(SlidingPages, EachFrameOfASlideShowsWhatAWholePaintingWould) {
  // Fractions of a pixel, across page edges, past the last page, and back; each step a slide of three frames,
  // so the last one starts from the picture of the still layers under the pages where it paints much.
  // Past the last page only the backdrop shows from a step's first frame on: its last frame paints nothing.
  // At the last page's edge a sliver is painted, too little to copy a whole picture for.
  struct Step {
    float x;
    bool paints;
    bool copies;
  };
  for (const Step step : {Step{-137.3f, true, true}, Step{-601.9f, true, true}, Step{-1080.0f, true, true},
                          Step{-1531.4f, true, true}, Step{-2160.0f, true, true}, Step{-3300.0f, false, false},
                          Step{-3150.0f, true, false}, Step{-1701.7f, true, true}, Step{-3.1f, true, true},
                          Step{0.0f, true, true}}) {
    const float x = step.x;
    const Pixels before = w.Draw();
    SlideTo(x + 61.7f);
    (void)w.Draw();
    SlideTo(x + 20.2f);
    (void)w.Draw();
    SlideTo(x);
    const Pixels painted = w.Draw();
    EXPECT_EQ(w.host->paintedPixels() > 0, step.paints) << "at " << x;
    EXPECT_EQ(w.host->itemsUnderCopied() > 0, step.copies) << "at " << x << ": the backdrop is copied";
    EXPECT_GT(Differing(painted, before), 0) << "the slide to " << x << " shows";
    EXPECT_EQ(Differing(painted, w.DrawLayered()), 0) << "at " << x;
  }
  (void)w.Draw();
  EXPECT_EQ(w.host->paintedPixels(), 0) << "a menu at rest paints nothing";
}

TEST_F(SlidingPages, AVeilFadingInOverThemShowsWhatAWholePaintingWould) {
  SlideTo(-540.0f);
  cover->gameObject().SetActive(true);
  auto& veil = cover->gameObject().AddComponent<engine::CanvasGroup>();
  veil.SetAlpha(0.02f);
  (void)w.Draw();
  (void)w.DrawLayered();
  struct Step {
    float alpha;
    bool backdropToo;  // the backdrop under the veil changes as well, a frame before the last: the picture is old
  };
  for (const Step step : {Step{0.1f, false}, Step{0.35f, false}, Step{0.6f, true}, Step{0.85f, false}}) {
    veil.SetAlpha(step.alpha - 0.1f);
    (void)w.Draw();
    veil.SetAlpha(step.alpha - 0.05f);
    (void)w.Draw();
    if (step.backdropToo) {
      veil.SetAlpha(step.alpha - 0.02f);
      backdrop->SetColor({0.3f, 0.1f, 0.1f, 1});
      (void)w.Draw();
    }
    veil.SetAlpha(step.alpha);
    const Pixels painted = w.Draw();
    EXPECT_EQ(w.host->itemsUnderCopied() > 0, !step.backdropToo) << "at " << step.alpha;
    EXPECT_EQ(Differing(painted, w.DrawLayered()), 0) << "at " << step.alpha;
  }
}

TEST_F(SlidingPages, ASlideUnderAFullWindowPicturePaintsNothingAndShowsOnceItGoes) {
  cover->gameObject().SetActive(true);
  (void)w.Draw();
  const Pixels covered = w.Draw();
  for (const float x : {-250.5f, -1080.0f, -1990.2f}) {
    SlideTo(x);
    const Pixels painted = w.Draw();
    EXPECT_EQ(w.host->paintedPixels(), 0) << "at " << x << ": nothing of the pages shows";
    EXPECT_EQ(Differing(painted, covered), 0) << "at " << x;
  }
  cover->gameObject().SetActive(false);
  const Pixels uncovered = w.Draw();
  EXPECT_GT(Differing(uncovered, covered), 0);
  EXPECT_EQ(Differing(uncovered, w.DrawLayered()), 0) << "the pages show where they slid to";
}

}  // namespace
