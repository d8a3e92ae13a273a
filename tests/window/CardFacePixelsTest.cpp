#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/cards/CardUI.h"
#include "game/cards/InventoryBase.h"
#include "game/cards/MonsterTypeName.h"
#include "game/scene/GalleryScene.h"
#include "game/scene/gallery/GalleryCardBuilder.h"
#include "game/scene/gallery/GalleryPage.h"
#include "tests/window/WindowFixture.h"

namespace {

using lumen_test::Pixels;
using lumen_test::WindowWorld;

// The card face as a player sees it in the gallery at the window's usual 540×960: every kind of one monster,
// the champion (on the gold edition's frame) and the locked card.
class CardFace : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(w.host) << w.error;
    RegisterGalleryScene(w.world);
    w.world.LoadScene("Gallery");
    w.host->Frame();
    w.host->Frame();
    page = w.world.Find("Gallery")->GetComponent<GalleryPage>();
    ASSERT_NE(page, nullptr);
  }
  // The first monster of the shown list that passes.
  template <class Wanted>
  void ShowFirst(Wanted wanted) {
    const MonsterData_SO& catalogue = InventoryBase::Catalogue();
    for (int i = 0; i < catalogue.ShownCount(); ++i)
      if (wanted(*catalogue.Find(catalogue.m_ShownMonsterList[static_cast<size_t>(i)]))) {
        page->ShowMonster(i);
        w.host->Frame();
        return;
      }
    FAIL() << "no such monster";
  }
  void ShowRarity(ERarity rarity) {
    ShowFirst([rarity](const MonsterData& m) { return m.Rarity == rarity; });
  }
  SDL_Rect PixelsOf(const engine::GameObject& object) const {
    return w.ToPixels(object.GetComponent<engine::RectTransform>()->CanvasRect());
  }
  // A rectangle of a card in its own 512×716 units, in the frame's pixels.
  SDL_Rect CardArea(const CardUI* card, float x, float y, float width, float height) const {
    const SDL_Rect r = PixelsOf(card->gameObject());
    const float sx = static_cast<float>(r.w) / GalleryCardBuilder::kCardWidth;
    const float sy = static_cast<float>(r.h) / GalleryCardBuilder::kCardHeight;
    return {r.x + static_cast<int>(x * sx), r.y + static_cast<int>(y * sy), std::max(1, static_cast<int>(width * sx)),
            std::max(1, static_cast<int>(height * sy))};
  }
  static std::array<double, 3> MeanColour(const Pixels& p, const SDL_Rect& r) {
    std::array<double, 3> sum{};
    for (int y = r.y; y < r.y + r.h; ++y)
      for (int x = r.x; x < r.x + r.w; ++x) {
        const SDL_Color c = p.At(x, y);
        sum[0] += c.r, sum[1] += c.g, sum[2] += c.b;
      }
    for (double& s : sum) s /= static_cast<double>(r.w * r.h);
    return sum;
  }
  static double Distance(const std::array<double, 3>& a, const std::array<double, 3>& b) {
    return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
  }
  static int DarkestLuma(const Pixels& p, const SDL_Rect& r) {
    int darkest = 255;
    for (int y = r.y; y < r.y + r.h; ++y)
      for (int x = r.x; x < r.x + r.w; ++x) {
        const SDL_Color c = p.At(x, y);
        darkest = std::min(darkest, (c.r * 30 + c.g * 59 + c.b * 11) / 100);
      }
    return darkest;
  }
  static bool GemRed(const std::array<double, 3>& c) { return c[0] > 120 && c[0] > 1.8 * c[1] && c[0] > 1.8 * c[2]; }

  WindowWorld w{540, 960};
  GalleryPage* page = nullptr;
};

TEST_F(CardFace, EachRarityHasAMarkOfItsOwnColourOnTheFrame) {
  const std::array<ERarity, 4> rarities{ERarity::Common, ERarity::Rare, ERarity::Epic, ERarity::Legendary};
  std::array<std::array<double, 3>, 4> marks{};
  for (size_t i = 0; i < rarities.size(); ++i) {
    ShowRarity(rarities[i]);
    const CardUI* card = page->m_KindCards[0];
    ASSERT_NE(card->m_RarityMarkImage, nullptr);
    const SDL_Rect mark = PixelsOf(card->m_RarityMarkImage->gameObject());
    const Pixels with = w.Draw();
    marks[i] = MeanColour(with, mark);
    card->m_RarityMarkImage->SetEnabled(false);
    EXPECT_GT(w.Draw().MeanDifference(with, mark), 15.0) << "the mark is drawn";
    card->m_RarityMarkImage->SetEnabled(true);
  }
  for (size_t a = 0; a < marks.size(); ++a)
    for (size_t b = a + 1; b < marks.size(); ++b)
      EXPECT_GT(Distance(marks[a], marks[b]), 40.0) << static_cast<int>(rarities[a]) << " vs " << static_cast<int>(rarities[b]);
}

TEST_F(CardFace, TopRaritiesGlowAroundTheCardAndCommonOnesDoNot) {
  const auto aroundCard = [&](const Pixels& p) {
    const SDL_Rect card = PixelsOf(page->m_KindCards[5]->gameObject());  // a card with page all round it
    return MeanColour(p, {card.x - 4, card.y + card.h / 3, 3, card.h / 3});
  };
  ShowRarity(ERarity::Common);
  const Pixels common = w.Draw();
  ShowRarity(ERarity::Legendary);
  const Pixels legendary = w.Draw();
  for (int i = 0; i < 60; ++i) w.host->Frame();
  const Pixels later = w.Draw();
  const std::array<double, 3> backdrop = MeanColour(common, {2, 2, 4, 4});
  EXPECT_LT(Distance(aroundCard(common), backdrop), 6.0);
  EXPECT_GT(Distance(aroundCard(legendary), backdrop), 30.0);
  EXPECT_GT(Distance(aroundCard(legendary), aroundCard(later)), 3.0) << "the glow breathes";
}

TEST_F(CardFace, HpIsLabelledAndPrintedDark) {
  const CardUI* card = page->m_KindCards[0];
  const engine::GameObject* label = card->m_NormalGrp->Find("NumberLabel");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->GetComponent<engine::Text>()->text(), "HP");
  const Pixels frame = w.Draw();
  EXPECT_LT(DarkestLuma(frame, PixelsOf(card->m_NumberText->gameObject())), 60) << "dark ink on the cream banner";
  EXPECT_LT(DarkestLuma(frame, PixelsOf(*label)), 120);
}

TEST_F(CardFace, ChampionHasNoEmptyBannerAndItsGemsSitOnTheBand) {
  ShowFirst([](const MonsterData& m) { return m.ElementIndex == EElementIndex::Water; });  // nothing red on it
  const Pixels frame = w.Draw();
  const CardUI* champion = page->m_ChampionCard;
  const CardUI* normal = page->m_KindCards[8];  // the same gold-edition frame in the normal layout
  // Where the normal layout has its name banner, the champion shows its picture's background.
  EXPECT_GT(frame.MeanDifference(CardArea(champion, 60, 36, 250, 40), CardArea(normal, 60, 36, 250, 40)), 25.0);
  // No gem floats over the large picture at the corners of the normal window; the band's corners hold them.
  for (const auto& [x, y] : {std::pair{40.0f, 90.0f}, std::pair{472.0f, 90.0f}, std::pair{40.0f, 410.0f}, std::pair{472.0f, 410.0f}})
    EXPECT_FALSE(GemRed(MeanColour(frame, CardArea(champion, x - 5, y - 5, 10, 10)))) << x << "," << y;
  for (const auto& [x, y] : {std::pair{26.0f, 26.0f}, std::pair{486.0f, 26.0f}, std::pair{26.0f, 690.0f}, std::pair{486.0f, 690.0f}})
    EXPECT_TRUE(GemRed(MeanColour(frame, CardArea(champion, x - 6, y - 6, 12, 12)))) << x << "," << y;
}

TEST_F(CardFace, FoilSheenLeavesTheCreatureAndTheTextAsTheyAre) {
  const Pixels frame = w.Draw();
  const CardUI* plain = page->m_KindCards[0];
  const CardUI* foil = page->m_KindCards[1];
  // The creature's middle is the same on the plain and the foil card: the sheen runs under the picture.
  EXPECT_LT(frame.MeanDifference(CardArea(plain, 226, 240, 60, 60), CardArea(foil, 226, 240, 60, 60)), 3.0);
  // The fame reads as dark on both.
  const int plainInk = DarkestLuma(frame, PixelsOf(plain->m_FameText->gameObject()));
  const int foilInk = DarkestLuma(frame, PixelsOf(foil->m_FameText->gameObject()));
  EXPECT_NEAR(foilInk, plainInk, 6);
  // And the foil still shows: the two cards differ elsewhere.
  EXPECT_GT(frame.MeanDifference(CardArea(plain, 40, 440, 430, 240), CardArea(foil, 40, 440, 430, 240)), 3.0);
}

TEST_F(CardFace, GalleryHeaderShowsNoInternalIds) {
  for (int i = 0; i < 5; ++i) {
    page->ShowMonster(i * 17);
    const MonsterData_SO& catalogue = InventoryBase::Catalogue();
    const std::string id(MonsterTypeName(catalogue.m_ShownMonsterList[static_cast<size_t>(page->monsterIndex())]));
    EXPECT_EQ(page->m_PageText->text().find(id), std::string::npos) << page->m_PageText->text();
  }
}

}  // namespace
