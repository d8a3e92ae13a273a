#include <gtest/gtest.h>

#include <set>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/cards/CardUI.h"
#include "game/scene/GalleryScene.h"
#include "game/scene/gallery/GalleryPage.h"
#include "tests/window/WindowFixture.h"

namespace {

using lumen_test::Pixels;
using lumen_test::WindowWorld;

class GalleryPixels : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(w.host) << w.error;
    RegisterGalleryScene(w.world);
    w.world.LoadScene("Gallery");
    w.host->Frame();  // builds the scene at the end of the frame
    w.host->Frame();  // the page shows its first monster
    const engine::GameObject* root = w.world.Find("Gallery");
    ASSERT_NE(root, nullptr);
    page = root->GetComponent<GalleryPage>();
    ASSERT_NE(page, nullptr);
  }

  SDL_Rect CardPixels(const CardUI* card) const {
    return w.ToPixels(card->gameObject().GetComponent<engine::RectTransform>()->CanvasRect());
  }

  WindowWorld w{540, 960};
  GalleryPage* page = nullptr;
};

TEST_F(GalleryPixels, DrawsAPageOfCards) {
  const Pixels frame = w.Draw();
  ASSERT_TRUE(frame.valid());
  if (const char* shot = std::getenv("LUMEN_GALLERY_SHOT")) frame.Save(shot);
  // A page of pictures and texts has a great many colours; an empty or failed draw has a handful.
  std::set<Uint32> colours;
  const SDL_Rect card = CardPixels(page->m_KindCards[0]);
  for (int y = card.y; y < card.y + card.h; ++y)
    for (int x = card.x; x < card.x + card.w; ++x) {
      const SDL_Color c = frame.At(x, y);
      colours.insert(static_cast<Uint32>(c.r) << 16 | static_cast<Uint32>(c.g) << 8 | c.b);
    }
  EXPECT_GT(colours.size(), 500u);
}

TEST_F(GalleryPixels, BordersAndFoilLookDifferent) {
  const Pixels frame = w.Draw();
  // The same monster on every card: what differs is the frame, the edition label, the fame and the foil.
  const SDL_Rect basePlain = CardPixels(page->m_KindCards[0]);
  const SDL_Rect baseFoil = CardPixels(page->m_KindCards[1]);
  const SDL_Rect goldPlain = CardPixels(page->m_KindCards[6]);
  const SDL_Rect exPlain = CardPixels(page->m_KindCards[8]);
  EXPECT_GT(frame.MeanDifference(basePlain, goldPlain), 8.0);
  EXPECT_GT(frame.MeanDifference(goldPlain, exPlain), 8.0);
  EXPECT_GT(frame.MeanDifference(basePlain, baseFoil), 5.0);
  // Two cards drawn alike are alike: the measure is not just noise between slots.
  page->m_KindCards[6]->SetCardBorder(ECardBorderType::Base);
  page->m_KindCards[6]->SetCardUI(page->m_KindCards[0]->m_MonsterData);
  const Pixels same = w.Draw();
  EXPECT_LT(same.MeanDifference(basePlain, goldPlain), 1.0);
}

TEST_F(GalleryPixels, FoilSheenMovesAndPlainCardsStayStill) {
  const Pixels before = w.Draw();
  for (int i = 0; i < 20; ++i) w.host->Frame();
  const Pixels after = w.Draw();
  EXPECT_GT(after.MeanDifference(before, CardPixels(page->m_KindCards[3])), 2.0);
  EXPECT_EQ(after.MeanDifference(before, CardPixels(page->m_KindCards[2])), 0.0);
}

TEST_F(GalleryPixels, FameTextIsDrawnInItsRectangle) {
  engine::Text* fame = page->m_KindCards[11]->m_FameText;  // the foil GX card: the most digits
  const Pixels with = w.Draw();
  fame->SetEnabled(false);
  const Pixels without = w.Draw();
  int changed = 0;
  const SDL_Rect diff = with.DifferenceBox(without, changed);
  const SDL_Rect layout = w.ToPixels(fame->gameObject().GetComponent<engine::RectTransform>()->CanvasRect());
  ASSERT_GT(changed, 40) << "the fame text drew nothing";
  // Every changed pixel lies in the text's rectangle (a pixel of slack for smoothing at its edges).
  EXPECT_GE(diff.x, layout.x - 1);
  EXPECT_GE(diff.y, layout.y - 1);
  EXPECT_LE(diff.x + diff.w, layout.x + layout.w + 1);
  EXPECT_LE(diff.y + diff.h, layout.y + layout.h + 1);
}

}  // namespace
