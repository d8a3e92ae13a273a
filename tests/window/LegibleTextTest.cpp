#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/window/WindowFixture.h"

namespace {

using lumen_test::Pixels;
using lumen_test::WindowWorld;

// Small print on a card shown as a thumbnail: a card-sized panel scaled to 0.44 on the half-size window, so one
// unit of the card is 0.22 pixels and a size-30 text would be under 7 pixels high.
class LegibleText : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(w.host) << w.error;
    card = &Place(canvas.gameObject(), "Card", 100, 1000, 512, 716);
    card->GetComponent<engine::RectTransform>()->SetLocalScale({0.44f, 0.44f, 1.0f});
    engine::GameObject& paper = Place(*card, "Paper", 0, 0, 512, 716);
    paper.AddComponent<engine::Image>().SetColor({0.94f, 0.92f, 0.88f, 1});
    w.host->Frame();
    paperPixels = w.ToPixels(paper.GetComponent<engine::RectTransform>()->CanvasRect());
  }
  engine::GameObject& Place(engine::GameObject& parent, const std::string& name, float x, float y, float width,
                            float height) {
    engine::GameObject& obj = w.world.CreateObject(name, &parent);
    auto& rt = obj.AddComponent<engine::RectTransform>();
    rt.SetAnchors({0, 0}, {0, 0});
    rt.SetPivot({0, 0});
    rt.SetAnchoredPosition({x, y});
    rt.SetSizeDelta({width, height});
    return obj;
  }
  engine::Text& Label(const std::string& text, float size, engine::TextAnchor alignment, float width) {
    auto& label = Place(*card, "Label", 40, 300, width, 60).AddComponent<engine::Text>();
    label.SetFontSize(size);
    label.SetColor({0.1f, 0.1f, 0.14f, 1});
    label.SetAlignment(alignment);
    label.SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
    label.SetText(text);
    return label;
  }
  // The box of the dark letters drawn on the paper.
  SDL_Rect Ink(const Pixels& p) const {
    const SDL_Rect& r = paperPixels;
    int x0 = p.width(), y0 = p.height(), x1 = -1, y1 = -1;
    for (int y = r.y + 1; y < r.y + r.h - 1; ++y)
      for (int x = r.x + 1; x < r.x + r.w - 1; ++x)
        if (p.At(x, y).r < 150) x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
  }
  // The widest run of columns inside the letters' box with no ink: a gap that splits a word apart.
  static int WidestGap(const Pixels& p, const SDL_Rect& ink) {
    int widest = 0, run = 0;
    for (int x = ink.x; x < ink.x + ink.w; ++x) {
      bool any = false;
      for (int y = ink.y; y < ink.y + ink.h && !any; ++y) any = p.At(x, y).r < 215;
      run = any ? 0 : run + 1;
      widest = std::max(widest, run);
    }
    return widest;
  }

  WindowWorld w{540, 960};
  engine::Canvas& canvas = engine::Canvas::Create(w.world, "Canvas");
  engine::GameObject* card = nullptr;
  SDL_Rect paperPixels{};
};

TEST_F(LegibleText, SmallPrintIsDrawnAtALegibleSizeInOnePiece) {
  for (const char* word : {"Cinderpup", "Common"}) {
    SCOPED_TRACE(word);
    engine::Text& label = Label(word, 30, engine::TextAnchor::MiddleLeft, 420);
    const Pixels p = w.Draw();
    const SDL_Rect ink = Ink(p);
    // A capital of a 10-pixel face is 7 pixels high; the 6.6 pixels the layout asks for give 5.
    EXPECT_GE(ink.h, 7);
    EXPECT_LE(WidestGap(p, ink), 1);
    label.gameObject().Destroy();
    w.host->Frame();
  }
}

TEST_F(LegibleText, TheMinimumSizeStaysInsideTheRectangle) {
  // The rectangle is just wide enough for the word at its layout size: a larger size must not spill out.
  engine::Text& label = Label("Legendary", 30, engine::TextAnchor::MiddleLeft, 150);
  const Pixels p = w.Draw();
  const SDL_Rect ink = Ink(p);
  const SDL_Rect rect = w.ToPixels(label.gameObject().GetComponent<engine::RectTransform>()->CanvasRect());
  EXPECT_LE(ink.x + ink.w, rect.x + rect.w + 2);  // a pixel of side bearing and smoothing
  EXPECT_GE(ink.x, rect.x - 2);
}

TEST_F(LegibleText, AlignedSmallTextEndsOrCentresWhereItsRectangleSays) {
  struct Case {
    engine::TextAnchor alignment;
    float fraction;  // 0 left, 0.5 centre, 1 right
  };
  for (const Case& c : {Case{engine::TextAnchor::MiddleRight, 1.0f}, Case{engine::TextAnchor::MiddleCenter, 0.5f}}) {
    engine::Text& label = Label("HP 60", 26, c.alignment, 420);
    const Pixels p = w.Draw();
    const SDL_Rect ink = Ink(p);
    const SDL_Rect rect = w.ToPixels(label.gameObject().GetComponent<engine::RectTransform>()->CanvasRect());
    const float wanted = static_cast<float>(rect.x) + (static_cast<float>(rect.w) - static_cast<float>(ink.w)) * c.fraction;
    EXPECT_NEAR(static_cast<float>(ink.x), wanted, 2.0f) << c.fraction;
    label.gameObject().Destroy();
    w.host->Frame();
  }
}

TEST_F(LegibleText, ChangingSmallPrintRepaintsAllOfIt) {
  // Drawn larger than its rectangle is tall: a repaint of only the rectangle would leave old letters behind.
  engine::Text& label = Label("Cinderpup", 30, engine::TextAnchor::MiddleLeft, 420);
  label.gameObject().GetComponent<engine::RectTransform>()->SetSizeDelta({420, 30});
  w.Draw();
  w.Draw();
  label.SetText("Qjgypdb");  // letters reaching above and below the first word's
  const Pixels painted = w.Draw();
  w.host->Invalidate();
  const Pixels whole = w.Draw();
  int wrong = 0;
  (void)painted.DifferenceBox(whole, wrong);
  EXPECT_EQ(wrong, 0);
  label.SetText("Cinderpup");
  const Pixels back = w.Draw();
  w.host->Invalidate();
  (void)back.DifferenceBox(w.Draw(), wrong);
  EXPECT_EQ(wrong, 0);
}

}  // namespace
