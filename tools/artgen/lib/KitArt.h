#pragma once

#include <string>
#include <vector>

#include "tools/artgen/lib/Canvas.h"
#include "tools/artgen/lib/SpriteSet.h"

namespace artgen {

// The interface kit's pictures. Every one is white on transparent, so the game tints it with the kit's colours:
// one picture serves every button style, panel and icon colour.
inline constexpr int kKitCornerSize = 128;
inline constexpr int kKitIconSize = 96;

// A quarter disk whose centre is the picture's bottom-left corner: the top-right corner of a rounded box.
Canvas DrawKitCorner();
// The soft highlight across the top of buttons and bars; it stretches to any width.
inline constexpr int kKitGlossWidth = 256;
inline constexpr int kKitGlossHeight = 64;
Canvas DrawKitGloss();
// A glyph for an icon button, a bottom-bar tab or a list row; `name` is one of KitIconNames().
Canvas DrawKitIcon(const std::string& name);
const std::vector<std::string>& KitIconNames();

// The kit's sprite jobs ("kit_corner", "kit_gloss", "kit_icon_<name>").
std::vector<SpriteJob> KitSprites();

}  // namespace artgen
