#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include <SDL_image.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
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

// The window draws the portrait canvas at half size: 540×960 pixels, one pixel per two canvas units.
class Rendering : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(w.host) << w.error; }

  // A rectangle of the canvas, by its bottom-left corner and size in canvas units.
  engine::GameObject& Box(const std::string& name, engine::Rect r, engine::GameObject* parent = nullptr) {
    return lumen_test::PlaceBox(w.world, name, r, parent ? *parent : canvas.gameObject());
  }
  engine::Image& Solid(const std::string& name, engine::Rect r, engine::Color c, engine::GameObject* parent = nullptr) {
    auto& image = Box(name, r, parent).AddComponent<engine::Image>();
    image.SetColor(c);
    return image;
  }
  // The pixel at a canvas point.
  static SDL_Color At(const Pixels& p, float cx, float cy) {
    return p.At(static_cast<int>(cx / 2.0f), static_cast<int>((1920.0f - cy) / 2.0f));
  }
  static bool IsRed(SDL_Color c) { return c.r > 200 && c.g < 60 && c.b < 60; }

  WindowWorld w{540, 960};
  engine::Canvas& canvas = engine::Canvas::Create(w.world, "Canvas");
};

TEST_F(Rendering, ImagesFollowAnchorsSiblingOrderAndScale) {
  Solid("Under", {100, 100, 400, 400}, {1, 0, 0, 1});
  Solid("Over", {300, 300, 400, 400}, {0, 0, 1, 1});
  auto& centred = Box("Centred", {0, 0, 200, 200});
  auto* rt = centred.GetComponent<engine::RectTransform>();
  rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rt->SetPivot({0.5f, 0.5f});
  rt->SetAnchoredPosition({0, 0});
  rt->SetLocalScale({2, 2, 1});
  centred.AddComponent<engine::Image>().SetColor({0, 1, 0, 1});
  const Pixels p = w.Draw();
  EXPECT_TRUE(IsRed(At(p, 150, 150)));
  EXPECT_EQ(At(p, 400, 400).b, 255);  // the later sibling lies on top
  EXPECT_EQ(At(p, 540 + 190, 960).g, 255);  // scaled twice about the centre: 400 units wide
  EXPECT_NE(At(p, 540 + 210, 960).g, 255);
}

TEST_F(Rendering, TurnedImageIsADiamond) {
  auto& image = Solid("Turned", {340, 760, 400, 400}, {1, 1, 1, 1});
  auto* rt = image.gameObject().GetComponent<engine::RectTransform>();
  rt->SetPivot({0.5f, 0.5f});
  rt->SetAnchoredPosition({540, 960});
  rt->SetLocalEulerAngles({0, 0, 45});
  const Pixels p = w.Draw();
  EXPECT_EQ(At(p, 540, 960 + 270).r, 255);  // a corner now points up, past the unturned square's edge
  EXPECT_LT(At(p, 540 + 190, 960 + 190).r, 100);  // and the unturned square's corner is empty
}

TEST_F(Rendering, FillAmountShowsPartOfTheImage) {
  auto& bar = Solid("Bar", {100, 100, 800, 100}, {1, 1, 1, 1});
  bar.SetType(engine::ImageType::Filled);
  bar.SetFillMethod(engine::FillMethod::Horizontal);
  bar.SetFillAmount(0.25f);
  auto& pie = Solid("Pie", {100, 400, 400, 400}, {1, 1, 1, 1});
  pie.SetType(engine::ImageType::Filled);
  pie.SetFillMethod(engine::FillMethod::Radial360);
  pie.SetFillOrigin(2);  // from the top, clockwise: a quarter is the top-right quadrant
  pie.SetFillAmount(0.25f);
  const Pixels p = w.Draw();
  EXPECT_EQ(At(p, 250, 150).r, 255);
  EXPECT_LT(At(p, 350, 150).r, 100);
  EXPECT_EQ(At(p, 400, 700).r, 255);
  EXPECT_LT(At(p, 200, 700).r, 100);
  EXPECT_LT(At(p, 400, 500).r, 100);
}

TEST_F(Rendering, TiledImageRepeatsAtItsOwnSize) {
  auto& tiles = Solid("Tiles", {0, 1920 - 512, 1024, 512}, {1, 1, 1, 1});
  tiles.SetSprite("card_glow");  // 256×256: four across, two down
  tiles.SetType(engine::ImageType::Tiled);
  const Pixels p = w.Draw();
  const SDL_Rect first{0, 0, 128, 128}, third{256, 128, 128, 128};  // pixels: 128 per tile
  EXPECT_LT(p.MeanDifference(first, third), 1.5);
  const SDL_Rect shifted{64, 0, 128, 128};
  EXPECT_GT(p.MeanDifference(first, shifted), 3.0);  // the picture itself is not flat
}

TEST_F(Rendering, CanvasGroupAlphaAndMasks) {
  auto& faded = Box("Faded", {0, 0, 1080, 1920});
  faded.AddComponent<engine::CanvasGroup>().SetAlpha(0.5f);
  Solid("Half", {100, 100, 200, 200}, {1, 1, 1, 1}, &faded);
  auto& viewport = Box("Viewport", {500, 500, 200, 200});
  viewport.AddComponent<engine::RectMask>();
  // A list item larger than its viewport: only the part inside shows.
  Solid("Item", {-100, -100, 400, 400}, {0, 1, 0, 1}, &viewport);
  const Pixels p = w.Draw();
  const SDL_Color half = At(p, 200, 200);
  EXPECT_NEAR(half.r, (255 + 18) / 2, 6);  // half of white over the canvas background
  EXPECT_EQ(At(p, 600, 600).g, 255);
  EXPECT_LT(At(p, 450, 450).g, 100);
  EXPECT_LT(At(p, 750, 600).g, 100);
}

TEST_F(Rendering, RichTextColoursAndMeasuredWidth) {
  auto& text = Box("Label", {100, 1000, 900, 200}).AddComponent<engine::Text>();
  text.SetFontSize(80);
  text.SetAlignment(engine::TextAnchor::MiddleLeft);
  text.SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
  text.SetText("<color=#FF0000>Lumen</color> cards");
  const Pixels p = w.Draw();
  // Where the lit pixels run, left to right, in the text's rows.
  int first = p.width(), last = -1, red = 0;
  for (int y = (1920 - 1200) / 2; y < (1920 - 1000) / 2; ++y)
    for (int x = 0; x < p.width(); ++x) {
      const SDL_Color c = p.At(x, y);
      if (c.r + c.g + c.b < 200) continue;
      first = std::min(first, x);
      last = std::max(last, x);
      red += IsRed(c) ? 1 : 0;
    }
  EXPECT_GT(red, 100);
  // The width the UI model measured is the width drawn (a few pixels of side bearing either way).
  const float measured = text.PreferredWidth() / 2.0f;
  EXPECT_NEAR(static_cast<float>(last - first + 1), measured, 6.0f);
  EXPECT_NEAR(static_cast<float>(first), 50.0f, 4.0f);
  // And it is the real font's width, not the headless estimate of half the size per letter.
  EXPECT_GT(std::abs(text.PreferredWidth() - 11 * 40.0f), 20.0f);
}

TEST_F(Rendering, SizeTagDrawsLargerLetters) {
  auto& text = Box("Label", {100, 1000, 900, 300}).AddComponent<engine::Text>();
  text.SetFontSize(40);
  text.SetAlignment(engine::TextAnchor::LowerLeft);
  text.SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
  text.SetText("HH<size=160>HH</size>");
  const Pixels p = w.Draw();
  // Height of the lit letters in a column through the small letters and one through the large ones.
  const auto litHeight = [&](int x0, int x1) {
    int top = p.height(), bottom = -1;
    for (int y = 0; y < p.height(); ++y)
      for (int x = x0; x < x1; ++x)
        if (p.At(x, y).r > 150) top = std::min(top, y), bottom = std::max(bottom, y);
    return bottom - top + 1;
  };
  const int small = litHeight(50, 60);
  const int large = litHeight(110, 140);
  EXPECT_NEAR(static_cast<double>(large) / small, 4.0, 0.5);
}

TEST_F(Rendering, RightToLeftTextReadsFromTheRight) {
  auto& text = Box("Label", {100, 1000, 900, 200}).AddComponent<engine::Text>();
  text.SetFontSize(80);
  text.SetAlignment(engine::TextAnchor::MiddleLeft);
  text.SetText("<color=#FF0000>بطاقة</color> <color=#00FF00>1794</color>");
  const Pixels p = w.Draw();
  double redX = 0, greenX = 0;
  int reds = 0, greens = 0;
  for (int y = (1920 - 1200) / 2; y < (1920 - 1000) / 2; ++y)
    for (int x = 0; x < p.width(); ++x) {
      const SDL_Color c = p.At(x, y);
      if (c.r > 200 && c.g < 60) redX += x, ++reds;
      if (c.g > 200 && c.r < 60) greenX += x, ++greens;
    }
  ASSERT_GT(reds, 50);
  ASSERT_GT(greens, 50);
  EXPECT_LT(greenX / greens, redX / reds);  // the number, written after the word, stands to its left
}

TEST_F(Rendering, TextAlignsAndWrapsInItsRectangle) {
  auto& right = Box("Right", {100, 1400, 880, 100}).AddComponent<engine::Text>();
  right.SetFontSize(60);
  right.SetAlignment(engine::TextAnchor::MiddleRight);
  right.SetText("Fame");
  auto& wrapped = Box("Wrapped", {100, 600, 500, 400}).AddComponent<engine::Text>();
  wrapped.SetFontSize(60);
  wrapped.SetText("Open every pack you find");
  const Pixels p = w.Draw();
  const auto litColumns = [&](int y0, int y1, int& first, int& last) {
    first = p.width(), last = -1;
    for (int y = y0; y < y1; ++y)
      for (int x = 0; x < p.width(); ++x)
        if (const SDL_Color c = p.At(x, y); c.r > 150) first = std::min(first, x), last = std::max(last, x);
  };
  int first = 0, last = 0;
  litColumns((1920 - 1500) / 2, (1920 - 1400) / 2, first, last);
  EXPECT_NEAR(last, 490, 4);  // ends at the rectangle's right edge, 980 canvas units
  // Wrapped into lines that each fit the 500 units (250 pixels) wide rectangle, one below the other.
  const auto lines = wrapped.Lines();
  ASSERT_GE(lines.size(), 2u);
  litColumns((1920 - 1000) / 2, (1920 - 600) / 2, first, last);
  EXPECT_GE(first, 50 - 2);
  EXPECT_LE(last, 300 + 2);
  int litRows = 0;
  for (int y = (1920 - 1000) / 2; y < (1920 - 600) / 2; ++y) {
    bool lit = false;
    for (int x = 50; x < 300 && !lit; ++x) lit = p.At(x, y).r > 150;
    litRows += lit ? 1 : 0;
  }
  EXPECT_GT(litRows, 2 * 20);  // more than one line's letters tall
}

TEST_F(Rendering, MissingSpriteShowsThePlaceholderAndLogsOnce) {
  const engine::LogCapture log;
  Solid("Missing", {100, 100, 400, 400}, {1, 1, 1, 1}).SetSprite("no_such_sprite");
  Solid("AlsoMissing", {600, 100, 400, 400}, {1, 1, 1, 1}).SetSprite("no_such_sprite");
  const Pixels p = w.Draw();
  w.Draw();
  const SDL_Color c = At(p, 110, 490);  // the top-left square of the checkerboard is magenta
  EXPECT_TRUE(c.r > 240 && c.g < 16 && c.b > 240) << int(c.r) << "," << int(c.g) << "," << int(c.b);
  const auto lines = log.Lines();
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.find("no_such_sprite") != std::string::npos; }),
            1);
}

TEST_F(Rendering, WorldLayerFollowsTheCamera) {
  auto& eye = w.world.CreateObject("Camera");
  auto& eyeTransform = eye.AddComponent<engine::Transform>();
  eyeTransform.SetLocalPosition({0, 0, -10});
  auto& camera = eye.AddComponent<engine::Camera>();
  auto& quad = w.world.CreateObject("Quad");
  quad.AddComponent<engine::Transform>().SetLocalScale({2, 2, 1});
  auto& mesh = quad.AddComponent<engine::MeshRenderer>();
  auto material = std::make_shared<engine::Material>("Plain");
  material->SetColor({1, 1, 0, 1});
  mesh.SetMaterial(material);
  canvas.gameObject().SetActive(false);

  const auto lit = [&]() {  // the box of yellow pixels
    const Pixels p = w.Draw();
    SDL_Rect box{p.width(), p.height(), 0, 0};
    int x1 = -1, y1 = -1;
    for (int y = 0; y < p.height(); ++y)
      for (int x = 0; x < p.width(); ++x)
        if (const SDL_Color c = p.At(x, y); c.r > 200 && c.g > 200 && c.b < 60) {
          box.x = std::min(box.x, x), box.y = std::min(box.y, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        }
    box.w = x1 - box.x + 1;
    box.h = y1 - box.y + 1;
    return box;
  };
  const SDL_Rect centred = lit();
  ASSERT_GT(centred.w, 10);
  EXPECT_NEAR(centred.x + centred.w / 2, 270, 2);
  eyeTransform.SetLocalPosition({1, 0, -10});  // the camera pans right: the quad moves left
  const SDL_Rect panned = lit();
  EXPECT_LT(panned.x, centred.x - 10);
  EXPECT_EQ(panned.w, centred.w);
  eyeTransform.SetLocalPosition({0, 0, -10});
  camera.SetFieldOfView(30);  // a narrower view: the quad fills more of it
  const SDL_Rect zoomed = lit();
  EXPECT_GT(zoomed.w, centred.w * 3 / 2);
}

TEST_F(Rendering, WorldSpaceCanvasIsSeenThroughTheCamera) {
  auto& eye = w.world.CreateObject("Camera");
  eye.AddComponent<engine::Transform>().SetLocalPosition({0, 0, -10});
  eye.AddComponent<engine::Camera>();
  engine::Canvas& board = engine::Canvas::Create(w.world, "Board", {200, 200});
  board.SetRenderMode(engine::CanvasRenderMode::WorldSpace);
  // 200 canvas units across, scaled to 2 world units, centred before the camera.
  auto* rt = board.gameObject().GetComponent<engine::RectTransform>();
  rt->SetPivot({0.5f, 0.5f});
  rt->SetSizeDelta({200, 200});
  rt->SetLocalPosition({0, 0, 0});
  rt->SetLocalScale({0.01f, 0.01f, 0.01f});
  Solid("Sign", {-100, -100, 200, 200}, {0, 1, 1, 1}, &board.gameObject())
      .rectTransform()
      ->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  canvas.gameObject().SetActive(false);
  const Pixels p = w.Draw();
  const SDL_Color centre = p.At(270, 480);
  EXPECT_TRUE(centre.r < 40 && centre.g > 200 && centre.b > 200);
  EXPECT_LT(p.At(20, 480).g, 100);  // a 2-unit board at 10 units does not fill the view
}

TEST_F(Rendering, ScreenshotRequestsAreWrittenAfterTheFrame) {
  Solid("Red", {0, 0, 1080, 1920}, {1, 0, 0, 1});
  const auto path = std::filesystem::temp_directory_path() / ("lumen-shot-" + std::to_string(getpid()) + ".png");
  engine::Screen::Of(w.world).CaptureScreenshot(path, 2);
  w.host->Frame();
  EXPECT_TRUE(engine::Screen::Of(w.world).screenshotRequests().empty());
  SDL_Surface* shot = IMG_Load(path.c_str());
  ASSERT_NE(shot, nullptr) << IMG_GetError();
  EXPECT_EQ(shot->w, 1080);  // twice the 540×960 window
  EXPECT_EQ(shot->h, 1920);
  SDL_FreeSurface(shot);
  std::filesystem::remove(path);
}

TEST_F(Rendering, ResizedWindowKeepsTheCanvasLetterboxed) {
  Solid("Backdrop", {0, 0, 1080, 1920}, {1, 1, 1, 1});
  struct Case {
    int width, height;
    SDL_Rect canvas;  // where the canvas must land
  };
  for (const Case& c : {Case{800, 800, {175, 0, 450, 800}}, Case{400, 1000, {0, 144, 400, 711}},
                        Case{1080, 1920, {0, 0, 1080, 1920}}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    SDL_SetWindowSize(w.host->window(), c.width, c.height);
    w.host->Frame();
    const Pixels p = w.Draw();
    ASSERT_EQ(p.width(), c.width);
    ASSERT_EQ(p.height(), c.height);
    const auto white = [&](int x, int y) { return p.At(x, y).r == 255 && p.At(x, y).g == 255; };
    // The bars show the white backdrop darkened.
    const auto black = [&](int x, int y) { return p.At(x, y).r == 115 && p.At(x, y).g == 115 && p.At(x, y).b == 115; };
    const SDL_Rect& r = c.canvas;
    EXPECT_TRUE(white(r.x, r.y + r.h / 2) && white(r.x + r.w - 1, r.y + r.h / 2));
    EXPECT_TRUE(white(r.x + r.w / 2, r.y) && white(r.x + r.w / 2, r.y + r.h - 1));
    if (r.x > 0) {
      EXPECT_TRUE(black(r.x - 1, r.y + r.h / 2) && black(r.x + r.w, r.y + r.h / 2));
    }
    if (r.y > 0) {
      EXPECT_TRUE(black(r.x + r.w / 2, r.y - 1) && black(r.x + r.w / 2, r.y + r.h));
    }
  }
}

TEST_F(Rendering, LandscapeBarsShowTheBackdropBlurredAndDarkened) {
  auto& backdrop = Solid("Backdrop", {0, 0, 1080, 1920}, {1, 1, 1, 1});
  backdrop.SetSprite("shop_background");
  Solid("Panel", {200, 800, 680, 300}, {0.9f, 0.2f, 0.2f, 1});  // lies on the canvas only
  Solid("WaitingScreen", {-900, 200, 800, 1500}, {0.9f, 0.2f, 0.2f, 1});  // a slide-in screen beside the canvas
  SDL_SetWindowSize(w.host->window(), 1280, 720);
  w.host->Frame();
  const Pixels p = w.Draw();
  ASSERT_EQ(p.width(), 1280);
  const int canvasLeft = (1280 - 405) / 2;  // 1080×1920 fitted to 720 rows is 405 columns wide
  const auto brightness = [&](int x, int y) {
    const SDL_Color c = p.At(x, y);
    return (c.r + c.g + c.b) / 3.0;
  };
  double bar = 0, canvasSide = 0, barStep = 0, canvasStep = 0;
  int n = 0, m = 0;
  for (int y = 10; y < 710; y += 7) {
    for (int x = 40; x < canvasLeft - 40; x += 9) {
      bar += brightness(x, y);
      barStep += std::abs(brightness(x + 1, y) - brightness(x, y)) + std::abs(brightness(x, y + 1) - brightness(x, y));
      ++n;
    }
    for (int x = canvasLeft + 5; x < canvasLeft + 60; x += 9) {
      canvasSide += brightness(x, y);
      canvasStep += std::abs(brightness(x + 1, y) - brightness(x, y)) + std::abs(brightness(x, y + 1) - brightness(x, y));
      ++m;
    }
  }
  bar /= n, barStep /= n, canvasSide /= m, canvasStep /= m;
  // Not the black of before, but darker than the picture itself, and smooth: no edges of the art survive.
  EXPECT_GT(bar, 8.0);
  EXPECT_LT(bar, 0.7 * canvasSide);
  EXPECT_LT(barStep, 1.5);
  EXPECT_GT(canvasStep, 2 * barStep);
  // The canvas' content is not in the bars: the red panel stays on the canvas, the screen beside it unseen.
  int red = 0;
  for (int y = 0; y < 720; ++y)
    for (int x = 0; x < canvasLeft - 2; ++x) red += IsRed(p.At(x, y)) ? 1 : 0;
  EXPECT_EQ(red, 0);
  if (const char* shot = std::getenv("LUMEN_BARS_SHOT")) p.Save(shot);
}

}  // namespace
