#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/window/WindowFixture.h"

namespace {

using lumen_test::Pixels;
using lumen_test::WindowWorld;

// A glow pulsing behind an opaque rounded card, and a sheen under a card's back, are drawn only where they can
// show: each frame must equal one painted whole with every layer drawn itself.
class PartlyHidden : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(w.host) << w.error;
    halo = &lumen_test::PlacePicture(w.world, "Halo", {60, 300, 520, 680}, "card_rarity_glow", canvas.gameObject());
    card = &lumen_test::PlaceBox(w.world, "Card", {100, 340, 440, 600}, canvas.gameObject());
    background = &lumen_test::PlacePicture(w.world, "Background", {0, 0, 440, 600}, "card_bg_Fire", *card);
    lumen_test::PlacePicture(w.world, "Frame", {0, 0, 440, 600}, "card_frame_Base", *card);
    auto& turned = lumen_test::PlaceBox(w.world, "Turned", {600, 1100, 440, 600}, canvas.gameObject());
    lumen_test::PlacePicture(w.world, "Front", {0, 0, 440, 600}, "card_bg_Water", turned);
    // Inset by less than the back's rounded corners: inside neither of its opaque bands.
    sheen = &lumen_test::PlacePicture(w.world, "Sheen", {10, 10, 420, 580}, "card_foil", turned);
    sheen->SetColor({1, 1, 1, 0.6f});
    back = &lumen_test::PlacePicture(w.world, "Back", {0, 0, 440, 600}, "card_back", turned);
  }

  Pixels Pulse() {
    pulse = 1 - pulse;
    halo->SetColor({1, 1, 1, pulse == 0 ? 0.45f : 0.85f});
    return w.Draw();
  }

  void ExpectLayered(const Pixels& frame, const std::string& what) {
    const Pixels expected = w.DrawLayered();
    int wrong = 0;
    const SDL_Rect where = frame.DifferenceBox(expected, wrong);
    EXPECT_EQ(wrong, 0) << what << ": " << wrong << " pixels differ from the layered painting, around " << where.x
                        << "," << where.y << " " << where.w << "x" << where.h;
  }

  WindowWorld w{540, 960};
  engine::Canvas& canvas = engine::Canvas::Create(w.world, "Canvas");
  engine::Image* halo = nullptr;
  engine::GameObject* card = nullptr;
  engine::Image* background = nullptr;
  engine::Image* sheen = nullptr;
  engine::Image* back = nullptr;
  int pulse = 0;
};

TEST_F(PartlyHidden, WhatIsDrawnInPartEqualsTheLayeredPainting) {
  struct Case {
    const char* what;
    std::function<void()> change;
    std::function<Pixels()> frame;  // the frame checked, after the change
    bool drawnInPart;
  };
  const std::vector<Case> cases = {
      {"the halo pulsing behind the card", [] {}, [&] { return Pulse(); }, true},
      {"the card moved over the halo", [&] { card->GetComponent<engine::RectTransform>()->SetAnchoredPosition({130, 360}); },
       [&] { return Pulse(); }, true},
      // Faded, the card lets the halo through: the halo is drawn whole.
      {"the card a little faded", [&] { background->SetColor({1, 1, 1, 0.9f}); }, [&] { return Pulse(); }, false},
      {"the back turned away", [&] { back->gameObject().SetActive(false); }, [&] { return w.Draw(); }, false},
  };
  for (const Case& c : cases) {
    for (int i = 0; i < 2; ++i) Pulse();
    c.change();
    (void)Pulse();
    const Pixels frame = c.frame();
    EXPECT_EQ(w.host->itemsDrawnInPart() > 0, c.drawnInPart) << c.what;
    ExpectLayered(frame, c.what);
  }
}

// A still glow under a card sliding over it, long enough for what lies under the sliding layer to be kept as a
// picture: the glow left undrawn under the card must show where the card no longer is.
TEST_F(PartlyHidden, AGlowUnderASlidingCardShowsWhereTheCardWas) {
  for (engine::GameObject* o : {&halo->gameObject(), card}) o->SetActive(false);
  lumen_test::PlacePicture(w.world, "Glow", {20, 200, 1040, 1480}, "card_rarity_glow", canvas.gameObject());
  auto& big = lumen_test::PlaceBox(w.world, "Big", {60, 240, 960, 1400}, canvas.gameObject());
  lumen_test::PlacePicture(w.world, "Background", {0, 0, 960, 1400}, "card_bg_Grass", big);
  w.Draw();
  size_t drawnInPart = 0;
  for (int step = 1; step <= 4; ++step) {
    big.GetComponent<engine::RectTransform>()->SetAnchoredPosition({60.0f + 8.0f * static_cast<float>(step), 240});
    const Pixels frame = w.Draw();
    drawnInPart += w.host->itemsDrawnInPart();
    if (step < 4) continue;
    EXPECT_GT(drawnInPart, 0u) << "the glow was drawn around the card";
    ExpectLayered(frame, "the card slid");
  }
}

// A sheen inset in the card under the card's back: where the back is opaque all through nothing of it shows, and
// its changes paint nothing; nearer the edge the back's rounded corners let it through.
TEST_F(PartlyHidden, ASheenUnderTheBackIsHiddenWhereTheBackIsOpaqueAllThrough) {
  int hiddenFrom = -1;
  for (int inset = 0; inset <= 6; ++inset) {  // output pixels, two canvas units each
    auto* place = sheen->gameObject().GetComponent<engine::RectTransform>();
    const float units = 2.0f * static_cast<float>(inset);
    place->SetAnchoredPosition({units, units});
    place->SetSizeDelta({440 - 2 * units, 600 - 2 * units});
    sheen->SetColor({1, 1, 1, 0.6f});
    (void)w.Draw();
    sheen->SetColor({0.1f, 0.2f, 0.9f, 1});
    const Pixels frame = w.Draw();
    const bool hidden = w.host->paintedPixels() == 0;
    if (hidden && hiddenFrom < 0) hiddenFrom = inset;
    EXPECT_TRUE(hidden || hiddenFrom < 0) << "shown at " << inset << " pixels in, hidden at " << hiddenFrom;
    ExpectLayered(frame, "the sheen " + std::to_string(inset) + " pixels in");
  }
  // The back's corner squares are twelve pixels at this size: hidden by six, the sheen lies inside neither band.
  EXPECT_GT(hiddenFrom, 0) << "a sheen reaching the back's edge shows through its rounded corners";
}

}  // namespace
