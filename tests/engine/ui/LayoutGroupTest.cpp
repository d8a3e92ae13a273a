/*
 * Fills a panel with children, lets a row, column or grid group arrange them and compares their
 * canvas rectangles with worked-out positions. Rebuild lays the children out immediately; a World
 * tick picks up later size changes as well. The y axis points up, so the top of the panel is its
 * largest y and columns and grids count downwards from 1110.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::GameObject;
using engine::Rect;
using engine::RectTransform;
using engine::TextAnchor;
using engine::Vector2;
using engine::World;

// A 600×300 panel centred on the canvas: its rectangle spans x 240..840, y 810..1110 in canvas space.
struct LayoutScene {
  World world;
  engine::Canvas& canvas = engine::Canvas::Create(world, "Canvas");
  GameObject& panel = uitest::Box(canvas.gameObject(), "Panel", {0, 0}, {600, 300});
  std::vector<GameObject*> items;

  GameObject& Add(Vector2 size) {
    // The offset is arbitrary and away from any expected place, so a child that was not laid out
    // shows up. Names come from the count before the push: Item0, Item1 and so on.
    items.push_back(&uitest::Box(panel, "Item" + std::to_string(items.size()), {123, -45}, size));
    return *items.back();
  }
  Rect At(size_t i) const { return items[i]->GetComponent<RectTransform>()->CanvasRect(); }
};

// Compares with a small tolerance, since positions are sums of floats.
void ExpectRect(const Rect& a, const Rect& e) {
  EXPECT_NEAR(a.x, e.x, 1e-3f);
  EXPECT_NEAR(a.y, e.y, 1e-3f);
  EXPECT_NEAR(a.width, e.width, 1e-3f);
  EXPECT_NEAR(a.height, e.height, 1e-3f);
}

TEST(LayoutGroup, RowPlacesChildrenBySpacingPaddingAndAlignment) {
  struct Case {
    const char* name;
    TextAnchor align;
    float firstX, y;
  };
  // Three 100×50 children, 10 apart: a 320-wide row in the 600×300 panel.
  const Case cases[] = {
      {"upper left, after the padding", TextAnchor::UpperLeft, 240 + 20, 1110 - 5 - 50},
      {"middle centre", TextAnchor::MiddleCenter, 240 + 20 + (560 - 320) / 2.0f, 810 + 10 + (285 - 50) / 2.0f},
      {"lower right", TextAnchor::LowerRight, 840 - 20 - 320, 810 + 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LayoutScene s;
    auto& row = s.panel.AddComponent<engine::HorizontalLayoutGroup>();
    row.SetPadding({20, 20, 5, 10});
    row.SetSpacing(10);
    row.SetChildAlignment(c.align);
    for (int i = 0; i < 3; ++i) s.Add({100, 50});
    s.items[1]->GetComponent<RectTransform>()->SetPivot({0, 0});  // the pivot does not move a laid-out child
    row.Rebuild();
    // Each child starts 110 after the last: its width of 100 and the spacing of 10.
    for (size_t i = 0; i < 3; ++i) ExpectRect(s.At(i), {c.firstX + 110.0f * static_cast<float>(i), c.y, 100, 50});
    // Three widths and two gaps make 320; the left and right padding add 40.
    EXPECT_FLOAT_EQ(row.contentSize().x, 320 + 40);
  }
}

TEST(LayoutGroup, InactiveChildrenTakeNoPlaceAndResizesReflow) {
  LayoutScene s;
  auto& row = s.panel.AddComponent<engine::HorizontalLayoutGroup>();
  for (int i = 0; i < 3; ++i) s.Add({100, 50});
  s.items[0]->SetActive(false);
  row.Rebuild();
  // The hidden first child leaves no gap, so the second begins at the panel's left edge.
  EXPECT_FLOAT_EQ(s.At(1).x, 240);
  EXPECT_FLOAT_EQ(s.At(2).x, 340);
  // A bottom bar widening its focused button: the neighbours move along on the next frame.
  s.items[1]->GetComponent<RectTransform>()->SetSizeWithCurrentAnchors(0, 150);
  s.world.Tick(0.016f);
  // No Rebuild here: the tick alone moved it to 240 + 150.
  EXPECT_FLOAT_EQ(s.At(2).x, 390);
}

TEST(LayoutGroup, ControlledSizesUsePreferredOrExpand) {
  LayoutScene s;
  auto& row = s.panel.AddComponent<engine::HorizontalLayoutGroup>();
  row.SetChildControlSize(true, true);
  row.SetChildForceExpand(true, true);
  for (int i = 0; i < 3; ++i) s.Add({10, 10});
  row.Rebuild();
  // The 600 is shared equally among three, 200 each, and each takes the full height of 300,
  // whatever its own 10 × 10.
  for (size_t i = 0; i < 3; ++i) ExpectRect(s.At(i), {240 + 200.0f * static_cast<float>(i), 810, 200, 300});
  // Without expansion a text takes its rendered width.
  row.SetChildForceExpand(false, false);
  auto& label = s.items[0]->AddComponent<engine::Text>();
  label.SetFontSize(20);
  label.SetText("abcd");
  row.Rebuild();
  // Four characters at font size 20 come to 40, ten for each, and the next child follows directly
  // at 240 + 40.
  EXPECT_FLOAT_EQ(s.At(0).width, 40);
  EXPECT_FLOAT_EQ(s.At(1).x, 280);
}

TEST(LayoutGroup, ColumnStacksDownwardsAndReportsItsContent) {
  LayoutScene s;
  auto& column = s.panel.AddComponent<engine::VerticalLayoutGroup>();
  column.SetSpacing(5);
  column.SetPadding({0, 0, 10, 0});
  column.SetChildAlignment(TextAnchor::UpperCenter);
  s.Add({200, 40});
  s.Add({100, 60});
  column.Rebuild();
  // Centred across the panel: 240 + (600 − 200) / 2 = 440, and 490 for the narrower one. The
  // second top edge sits 5 below the first child's bottom at 1060.
  ExpectRect(s.At(0), {440, 1110 - 10 - 40, 200, 40});
  ExpectRect(s.At(1), {490, 1110 - 10 - 40 - 5 - 60, 100, 60});
  // Counts padding, children and gap, 115 in all, not the panel's height of 300.
  EXPECT_FLOAT_EQ(column.contentSize().y, 10 + 40 + 5 + 60);
}

TEST(LayoutGroup, GridFillsRowsOfCells) {
  struct Case {
    const char* name;
    engine::GridConstraint constraint;
    int count;
    int columns;
  };
  // Five cells and four gaps need 540 of the 600, while a sixth would need 650. The count of 1 has
  // no effect in the flexible case. Seven items in two fixed rows need four columns.
  const Case cases[] = {{"as many as fit", engine::GridConstraint::Flexible, 1, 5},
                        {"fixed columns", engine::GridConstraint::FixedColumnCount, 2, 2},
                        {"fixed rows", engine::GridConstraint::FixedRowCount, 2, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LayoutScene s;
    auto& grid = s.panel.AddComponent<engine::GridLayoutGroup>();
    grid.SetCellSize({100, 80});
    grid.SetSpacing({10, 20});
    grid.SetConstraint(c.constraint, c.count);
    for (int i = 0; i < 7; ++i) s.Add({5, 5});
    grid.Rebuild();
    EXPECT_EQ(grid.ColumnsFor(7, 600), c.columns);
    for (size_t i = 0; i < 7; ++i) {
      // Rows are filled first: with five columns, item 6 lands in column 1 of row 1, at x 350 and
      // y 930. The steps are cell plus spacing, 110 across and 100 down, and the children's own 5
      // × 5 is replaced by the cell size.
      const auto col = static_cast<float>(static_cast<int>(i) % c.columns);
      const auto row = static_cast<float>(static_cast<int>(i) / c.columns);
      ExpectRect(s.At(i), {240 + col * 110, 1110 - 80 - row * 100, 100, 80});
    }
  }
}

}  // namespace
