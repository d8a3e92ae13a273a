/*
 * Builds a world of canvases and boxes, turns it into a flat list of draw items and checks the
 * list's order and contents. Items come out back to front: world-space canvases, then screen
 * canvases by sorting order, with a parent ahead of its children. What an item inherits, such as
 * group alpha and the clip of a mask, is already worked out in it. Items point back to their
 * objects, cameras and canvases, so the world has to outlive the list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiDrawList.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::GameObject;
using engine::UiDrawItem;
using engine::UiDrawList;
using engine::World;

std::vector<std::string> Names(const std::vector<UiDrawItem>& items) {
  std::vector<std::string> out;
  for (const UiDrawItem& i : items) out.push_back(i.object->name());
  return out;
}

TEST(UiDrawList, DrawsCanvasesBySortingOrderAndTreesInWalkOrder) {
  World world;
  engine::Canvas& main = engine::Canvas::Create(world, "Main");
  engine::Canvas& back = engine::Canvas::Create(world, "Back");
  // Back is created after Main, so only the sorting order can put its backdrop first.
  back.SetSortingOrder(-1);
  GameObject& panel = uitest::Box(main.gameObject(), "Panel", {0, 0}, {400, 400});
  uitest::Box(panel, "Icon", {0, 0}, {50, 50}).GetComponent<engine::Image>()->SetSprite("coin");
  uitest::Box(main.gameObject(), "Top", {0, 0}, {10, 10});
  uitest::Box(back.gameObject(), "Backdrop", {0, 0}, {1080, 1920});
  engine::Canvas& shelf = engine::Canvas::Create(world, "ShelfWorldUI");
  shelf.SetRenderMode(engine::CanvasRenderMode::WorldSpace);
  shelf.SetSortingOrder(10);  // world-space UI still lies behind every screen canvas
  uitest::Box(shelf.gameObject(), "PriceTag", {0, 0}, {2, 1});
  // An inactive object and a disabled image are two separate ways to drop out of the list, and
  // neither name may appear in it.
  uitest::Box(main.gameObject(), "Hidden", {0, 0}, {10, 10}).SetActive(false);
  uitest::Box(main.gameObject(), "Disabled", {0, 0}, {10, 10}).GetComponent<engine::Image>()->SetEnabled(false);
  // Created first and not marked as main, so taking simply the first camera found would fail the
  // check below.
  world.CreateObject("Spare").AddComponent<engine::Camera>();
  auto& shows = world.CreateObject("Camera").AddComponent<engine::Camera>();
  shows.SetMain(true);
  const auto items = UiDrawList::Build(world);
  EXPECT_EQ(Names(items), (std::vector<std::string>{"PriceTag", "Backdrop", "Panel", "Icon", "Top"}));
  EXPECT_TRUE(items[0].worldSpace);
  EXPECT_EQ(items[0].canvas, &shelf);
  EXPECT_EQ(items[0].camera, &shows);  // the main camera shows the world-space canvas
  EXPECT_FALSE(items[1].worldSpace);
  EXPECT_EQ(items[1].camera, nullptr);
  EXPECT_EQ(items[3].sprite, "coin");
  // Corners are in canvas units: the icon is centred on (540, 960), and half of 50 taken off gives
  // (515, 935) for the first one.
  EXPECT_EQ(items[3].corners[0], (engine::Vector2{515, 935}));
}

TEST(UiDrawList, CanvasGroupAlphaAndMasksReachTheItems) {
  World world;
  engine::Canvas& canvas = engine::Canvas::Create(world, "Canvas");
  GameObject& list = uitest::Box(canvas.gameObject(), "List", {0, 0}, {400, 200});
  list.AddComponent<engine::RectMask>();
  list.AddComponent<engine::CanvasGroup>().SetAlpha(0.5f);
  GameObject& row = uitest::Box(list, "Row", {0, 0}, {300, 50});
  row.GetComponent<engine::Image>()->SetColor({1, 0, 0, 0.5f});
  GameObject& faded = uitest::Box(list, "Faded", {0, 0}, {300, 50});
  // With an alpha of zero nothing would be seen, so the item is left out altogether, as the list
  // of names shows.
  faded.AddComponent<engine::CanvasGroup>().SetAlpha(0.0f);
  const auto items = UiDrawList::Build(world);
  ASSERT_EQ(Names(items), (std::vector<std::string>{"List", "Row"}));
  EXPECT_FALSE(items[0].clip.has_value());  // a mask does not clip its own picture
  ASSERT_TRUE(items[1].clip.has_value());
  // The clip is the mask's rect on the canvas, not the row's own: 540 - 200 = 340 and 960 - 100 =
  // 860.
  EXPECT_EQ(*items[1].clip, (engine::Rect{340, 860, 400, 200}));
  // The row's own alpha is multiplied by that of the group above it: 0.5 * 0.5 = 0.25.
  EXPECT_FLOAT_EQ(items[1].color.a, 0.25f);
}

TEST(UiDrawList, TextLinesArePlacedByAlignment) {
  struct Case {
    engine::TextAnchor align;
    engine::Vector2 firstLine;
  };
  // A 100×100 label (its own space spans -50..50), two lines at size 20: "ab" 20 wide, "abcd" 40 wide.
  const Case cases[] = {{engine::TextAnchor::UpperLeft, {-50, 50}},
                        {engine::TextAnchor::MiddleCenter, {-10, 20}},
                        {engine::TextAnchor::LowerRight, {30, -10}}};
  for (const Case& c : cases) {
    World world;
    engine::Canvas& canvas = engine::Canvas::Create(world, "Canvas");
    // Made without the Box helper, which would add an Image and with it a second item.
    GameObject& obj = world.CreateObject("Label", &canvas.gameObject());
    obj.AddComponent<engine::RectTransform>();
    auto& text = obj.AddComponent<engine::Text>();
    text.SetFontSize(20);
    text.SetText("ab\n<color=#00FF00>abcd</color>");
    text.SetAlignment(c.align);
    const auto items = UiDrawList::Build(world);
    ASSERT_EQ(items.size(), 1u);
    ASSERT_EQ(items[0].lines.size(), 2u);
    EXPECT_EQ(items[0].lines[0].topLeft, c.firstLine);
    // Y grows upwards, so the next line lies one line height of 20 lower.
    EXPECT_FLOAT_EQ(items[0].lines[1].topLeft.y, c.firstLine.y - 20);
    EXPECT_EQ(items[0].lines[1].line.runs[0].color, (engine::Color{0, 1, 0, 1}));
  }
}

}  // namespace
