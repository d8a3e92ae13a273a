#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/window/WindowFixture.h"

namespace {

using lumen_test::Pixels;
using lumen_test::WindowWorld;

// A card's finished face is kept as one picture while a halo pulses behind it. Whatever the face shows next
// must be drawn again: the frame must equal one painted whole with every layer drawn itself.
class FaceCache : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(w.host) << w.error;
    halo = &Picture("Halo", {200, 460, 680, 920}, "card_rarity_glow", canvas.gameObject());
    auto& card = Box("Card", {240, 500, 600, 840}, canvas.gameObject());
    Picture("Background", {0, 0, 600, 840}, "card_back", card);
    frame = &Picture("Frame", {0, 0, 600, 840}, "card_frame_Base", card);
    foil = &Picture("Foil", {40, 100, 520, 640}, "card_foil", card);
    foil->SetColor({1, 1, 1, 0.7f});
    foil->gameObject().SetActive(false);
    auto& label = Box("Name", {40, 740, 520, 70}, card).AddComponent<engine::Text>();
    label.SetFontSize(44);
    label.SetColor({0.1f, 0.1f, 0.15f, 1});
    label.SetAlignment(engine::TextAnchor::MiddleCenter);
    label.SetText("Glimmerwing");
    name = &label;
    back = &Picture("Back", {0, 0, 600, 840}, "card_back", card);
    back->gameObject().SetActive(false);
  }

  engine::GameObject& Box(const std::string& n, engine::Rect r, engine::GameObject& parent) {
    return lumen_test::PlaceBox(w.world, n, r, parent);
  }
  engine::Image& Picture(const std::string& n, engine::Rect r, const std::string& sprite, engine::GameObject& parent) {
    return lumen_test::PlacePicture(w.world, n, r, sprite, parent);
  }

  // One frame with the halo a little brighter or dimmer than the last.
  Pixels Pulse() {
    pulse = 1 - pulse;
    halo->SetColor({1, 1, 1, pulse == 0 ? 0.5f : 0.8f});
    return w.Draw();
  }

  // Every layer drawn itself, hidden or not.
  Pixels WholeUncached() {
    w.host->SetFaceCache(false);
    w.host->SetOcclusion(false);
    w.host->Invalidate();
    Pixels whole = w.Draw();
    w.host->SetFaceCache(true);
    w.host->SetOcclusion(true);
    return whole;
  }

  WindowWorld w{540, 960};
  engine::Canvas& canvas = engine::Canvas::Create(w.world, "Canvas");
  engine::Image* halo = nullptr;
  engine::Image* frame = nullptr;
  engine::Image* foil = nullptr;
  engine::Text* name = nullptr;
  engine::Image* back = nullptr;
  int pulse = 0;
};

TEST_F(FaceCache, AFaceIsDrawnAgainWhenWhatItShowsChanges) {
  struct Case {
    const char* what;
    std::function<void()> change;
  };
  const std::vector<Case> cases = {
      {"the frame of another kind", [&] { frame->SetSprite("card_frame_Gold"); }},
      {"the foil shown", [&] { foil->gameObject().SetActive(true); }},
      {"the name in another language", [&] { name->SetText("Glimmerflügel"); }},
      {"the frame's tint", [&] { frame->SetColor({1, 0.6f, 0.6f, 1}); }},
  };
  for (const Case& c : cases) {
    for (int i = 0; i < 3; ++i) Pulse();
    const Pixels before = Pulse();
    ASSERT_GT(w.host->facesCopied(), 0u) << c.what << ": the face is copied while only the halo changes";
    c.change();
    Pulse();                          // the changed face is drawn layer by layer
    const Pixels cached = Pulse();    // and kept as a picture again
    EXPECT_GT(w.host->facesCopied(), 0u) << c.what;
    const Pixels expected = WholeUncached();
    int wrong = 0;
    const SDL_Rect where = cached.DifferenceBox(expected, wrong);
    EXPECT_EQ(wrong, 0) << c.what << ": " << wrong << " pixels differ from a whole uncached painting, around "
                        << where.x << "," << where.y << " " << where.w << "x" << where.h;
    int changed = 0;
    (void)expected.DifferenceBox(before, changed);
    EXPECT_GT(changed, 0) << c.what << " shows";
  }
}

TEST_F(FaceCache, WhatTheCardsBackHidesRepaintsNothingAndShowsWhenItTurns) {
  back->gameObject().SetActive(true);
  w.Draw();
  const Pixels covered = w.Draw();
  name->SetText("Emberfang");
  foil->gameObject().SetActive(true);
  const Pixels still = w.Draw();
  EXPECT_EQ(w.host->paintedPixels(), 0) << "the front's changes lie under the back";
  int differing = 0;
  (void)still.DifferenceBox(covered, differing);
  EXPECT_EQ(differing, 0);
  back->gameObject().SetActive(false);
  const Pixels turned = w.Draw();
  const Pixels expected = WholeUncached();
  int wrong = 0;
  const SDL_Rect where = turned.DifferenceBox(expected, wrong);
  EXPECT_EQ(wrong, 0) << wrong << " pixels differ from a whole uncached painting, around " << where.x << "," << where.y
                      << " " << where.w << "x" << where.h;
}

}  // namespace
