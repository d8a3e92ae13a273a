#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <thread>

#include "tests/tools/ScratchDir.h"
#include "tools/artgen/lib/Catalogue.h"
#include "tools/artgen/lib/SpriteSet.h"
#include "tools/pngio/Compose.h"
#include "tools/pngio/PngFile.h"

namespace {

using pngio::RgbaImage;

class SpriteTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string error;
    ASSERT_TRUE(artgen::LoadCatalogue(std::string(LUMEN_SOURCE_DIR) + "/content/catalogue/monsters.json", &monsters_, &error)) << error;
    std::ifstream in(Dir() / "sprites.json");
    ASSERT_TRUE(in) << "the build has not drawn the sprites into " << Dir();
    manifest_ = nlohmann::json::parse(in);
  }

  // The sprites the build drew.
  static std::filesystem::path Dir() { return LUMEN_SPRITE_DIR; }

  static RgbaImage Load(const std::string& name) {
    RgbaImage image;
    std::string error;
    EXPECT_TRUE(pngio::ReadPng(Dir() / (name + ".png"), &image, &error)) << error;
    return image;
  }

  // A card as the card widget layers it: background, picture in its window, frame, and the foil on top.
  static RgbaImage Card(const std::string& border, bool foil, const std::string& monster = "x0A", const std::string& element = "Fire") {
    RgbaImage card = Load("card_bg_" + element);
    const auto& window = manifest_["card"][border == "FullArt" ? "fullArtWindow" : "artWindow"];
    int h = window["h"].get<int>();
    pngio::DrawOver(card, Load("monster_" + monster), window["x"].get<int>() + (window["w"].get<int>() - h) / 2, window["y"].get<int>(), h, h);
    pngio::DrawOver(card, Load("card_frame_" + border));
    if (foil) pngio::DrawOver(card, Load("card_foil"));
    return card;
  }

  static std::vector<artgen::MonsterEntry> monsters_;
  static nlohmann::json manifest_;
};

std::vector<artgen::MonsterEntry> SpriteTest::monsters_;
nlohmann::json SpriteTest::manifest_;

TEST_F(SpriteTest, ManifestListsEveryPictureWithItsSize) {
  std::set<std::string> names;
  for (const auto& sprite : manifest_["sprites"]) {
    const std::string name = sprite["name"];
    EXPECT_TRUE(names.insert(name).second) << "listed twice: " << name;
    RgbaImage image = Load(name);
    EXPECT_EQ(image.width, sprite["width"].get<int>()) << name;
    EXPECT_EQ(image.height, sprite["height"].get<int>()) << name;
  }
  std::vector<std::string> required{"card_back", "card_foil", "card_glow", "icon_coin", "icon_gem", "icon_fame",
                                    "shop_background", "shop_shelf", "button_primary", "button_close"};
  for (const char* b : {"Base", "FirstEdition", "Silver", "Gold", "EX", "FullArt"}) required.push_back(std::string("card_frame_") + b);
  for (const char* e : {"Fire", "Grass", "Water", "Electric", "Ground", "Shadow"}) required.push_back(std::string("card_bg_") + e);
  for (int t : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 101, 102, 103, 104}) required.push_back("pack_" + std::to_string(t));
  for (const std::string& name : required) EXPECT_TRUE(names.count(name)) << name;
}

TEST_F(SpriteTest, EveryMonsterHasItsOwnPicture) {
  ASSERT_EQ(monsters_.size(), 189u);
  std::map<std::vector<uint8_t>, std::string> seen;
  for (const auto& m : monsters_) {
    RgbaImage image = Load("monster_" + m.name);
    ASSERT_FALSE(image.Empty()) << m.name;
    auto [it, fresh] = seen.emplace(image.pixels, m.name);
    EXPECT_TRUE(fresh) << m.name << " looks exactly like " << it->second;
  }
  // Stages of one family are clearly different pictures, not a pixel apart.
  for (size_t i = 1; i < monsters_.size(); ++i) {
    if (monsters_[i].family != monsters_[i - 1].family) continue;
    double diff = pngio::MeanAbsoluteDifference(Load("monster_" + monsters_[i - 1].name), Load("monster_" + monsters_[i].name));
    EXPECT_GT(diff, 4.0) << monsters_[i - 1].name << " vs " << monsters_[i].name;
  }
}

// Where a picture is covered: its alpha above a faint edge, as a mask at a coarse grid and as a box.
struct Coverage {
  std::vector<bool> mask;  // kGrid × kGrid
  int x0, y0, x1, y1;      // pixels
  static constexpr int kGrid = 48;
  static Coverage Of(const RgbaImage& image) {
    Coverage c{std::vector<bool>(kGrid * kGrid, false), image.width, image.height, -1, -1};
    for (int y = 0; y < image.height; ++y)
      for (int x = 0; x < image.width; ++x)
        if (image.At(x, y)[3] > 24) {
          c.x0 = std::min(c.x0, x), c.y0 = std::min(c.y0, y), c.x1 = std::max(c.x1, x), c.y1 = std::max(c.y1, y);
          c.mask[static_cast<size_t>(y * kGrid / image.height * kGrid + x * kGrid / image.width)] = true;
        }
    return c;
  }
  [[nodiscard]] double Overlap(const Coverage& o) const {  // intersection over union of the masks
    int both = 0, either = 0;
    for (size_t i = 0; i < mask.size(); ++i) both += mask[i] && o.mask[i], either += mask[i] || o.mask[i];
    return either == 0 ? 1.0 : static_cast<double>(both) / either;
  }
};

// Every creature fills its picture, whatever its stage: it spans nearly all of the longer side, in the middle.
TEST_F(SpriteTest, EveryCreatureFillsItsPicture) {
  for (const auto& m : monsters_) {
    const RgbaImage image = Load("monster_" + m.name);
    const Coverage c = Coverage::Of(image);
    ASSERT_GE(c.x1, c.x0) << m.name << " is empty";
    const double span = std::max(static_cast<double>(c.x1 - c.x0 + 1) / image.width,
                                 static_cast<double>(c.y1 - c.y0 + 1) / image.height);
    EXPECT_GE(span, 0.85) << m.name;
    EXPECT_NEAR((c.y0 + c.y1) * 0.5 / image.height, 0.5, 0.06) << m.name << " sits off the middle";
  }
}

// Families that share a body plan still have outlines of their own: hardly any two first stages overlap as
// one shape recoloured would.
TEST_F(SpriteTest, FamiliesOfOneBodyPlanHaveTheirOwnSilhouettes) {
  std::map<std::string, std::vector<std::pair<std::string, Coverage>>> byPlan;
  std::set<int> families;
  for (const auto& m : monsters_)
    if (families.insert(m.family).second) byPlan[m.body].emplace_back(m.name, Coverage::Of(Load("monster_" + m.name)));
  int pairs = 0, alike = 0;
  for (const auto& [plan, list] : byPlan)
    for (size_t a = 0; a < list.size(); ++a)
      for (size_t b = a + 1; b < list.size(); ++b) {
        const double overlap = list[a].second.Overlap(list[b].second);
        ++pairs;
        alike += overlap > 0.85 ? 1 : 0;
        EXPECT_LT(overlap, 0.95) << list[a].first << " and " << list[b].first << " have one outline";
      }
  ASSERT_GT(pairs, 300);
  EXPECT_LT(alike, pairs / 20) << alike << " of " << pairs << " pairs look alike";
}

TEST_F(SpriteTest, EveryTwoBordersLookDifferent) {
  const std::vector<std::string> borders{"Base", "FirstEdition", "Silver", "Gold", "EX", "FullArt"};
  for (size_t a = 0; a < borders.size(); ++a)
    for (size_t b = a + 1; b < borders.size(); ++b)
      EXPECT_GT(pngio::MeanAbsoluteDifference(Card(borders[a], false), Card(borders[b], false)), 4.0) << borders[a] << " vs " << borders[b];
}

// The Gold border is shown as the silver edition and EX as the gold edition: the gold band must be
// clearly yellow and the silver one nearly grey.
TEST_F(SpriteTest, GoldEditionBandIsYellowAndSilverEditionBandIsGrey) {
  auto bandWarmth = [](const RgbaImage& frame) {
    double warmth = 0;
    int n = 0;
    for (int y = 100; y < frame.height - 100; ++y)
      for (int x = 4; x < 18; ++x) {
        const uint8_t* p = frame.At(x, y);
        warmth += double(p[0]) - double(p[2]);
        ++n;
      }
    return warmth / n;
  };
  double gold = bandWarmth(Load("card_frame_EX")), silver = bandWarmth(Load("card_frame_Gold"));
  EXPECT_GT(gold, 60.0);
  EXPECT_LT(std::abs(silver), 25.0);
}

TEST_F(SpriteTest, FoilCardDiffersFromPlainButKeepsItsPicture) {
  for (const char* border : {"Base", "Gold", "FullArt"}) {
    RgbaImage plain = Card(border, false), foil = Card(border, true);
    EXPECT_GT(pngio::MeanAbsoluteDifference(plain, foil), 8.0) << border;
    EXPECT_LT(pngio::MeanAbsoluteDifference(plain, foil), 60.0) << border;
  }
}

// The foil and the frame glow move by scrolling their textures, so opposite edges must meet without a seam:
// the step across an edge is no larger than the steps inside the picture.
TEST_F(SpriteTest, ScrolledTexturesTileAcrossTheirEdges) {
  for (const char* name : {"card_foil", "card_glow"}) {
    RgbaImage image = Load(name);
    auto columnGap = [&](int xa, int xb) {
      double sum = 0;
      for (int y = 0; y < image.height; ++y)
        for (int c = 0; c < 4; ++c) sum += std::abs(int(image.At(xa, y)[c]) - int(image.At(xb, y)[c]));
      return sum / (image.height * 4);
    };
    auto rowGap = [&](int ya, int yb) {
      double sum = 0;
      for (int x = 0; x < image.width; ++x)
        for (int c = 0; c < 4; ++c) sum += std::abs(int(image.At(x, ya)[c]) - int(image.At(x, yb)[c]));
      return sum / (image.width * 4);
    };
    EXPECT_LT(columnGap(image.width - 1, 0), columnGap(image.width / 2, image.width / 2 + 1) * 3 + 2.0) << name;
    EXPECT_LT(rowGap(image.height - 1, 0), rowGap(image.height / 2, image.height / 2 + 1) * 3 + 2.0) << name;
    // A texture that is flat would tile trivially; these must actually vary.
    EXPECT_GT(columnGap(0, image.width / 3), 5.0) << name;
  }
}

// A fresh run, on another number of threads than the build's, writes exactly the files the build wrote.
TEST_F(SpriteTest, AFreshRunWritesTheSameBytes) {
  toolstest::ScratchDir again("sprites_again");
  std::string error;
  ASSERT_TRUE(artgen::GenerateSprites(again.Path(), monsters_, 3, &error)) << error;
  size_t files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(again.Path())) {
    ++files;
    EXPECT_TRUE(toolstest::SameBytes(entry.path(), Dir() / entry.path().filename())) << entry.path().filename();
  }
  EXPECT_EQ(files, manifest_["sprites"].size() + 1);
}

TEST(CatalogueReader, MalformedCatalogueIsRefusedWithAReason) {
  toolstest::ScratchDir dir("bad_catalogue");
  const std::vector<std::string> bodies{"{\"monsters\": [", "[1, 2]", "{\"monsters\": [{\"Name\": \"x0A\"}]}",
                                        "{\"monsters\": [{\"MonsterType\": 1, \"Name\": \"x0A\", \"Family\": 0, \"Stage\": \"Q\", "
                                        "\"ElementIndex\": \"Fire\", \"Body\": \"beast\", \"DisplayName\": \"A\"}]}"};
  for (const std::string& body : bodies) {
    std::ofstream(dir.Path() / "bad.json") << body;
    std::vector<artgen::MonsterEntry> monsters;
    std::string error;
    EXPECT_FALSE(artgen::LoadCatalogue(dir.Path() / "bad.json", &monsters, &error)) << body;
    EXPECT_FALSE(error.empty()) << body;
  }
  std::vector<artgen::MonsterEntry> monsters;
  std::string error;
  EXPECT_FALSE(artgen::LoadCatalogue(dir.Path() / "missing.json", &monsters, &error));
}

}  // namespace
