#pragma once

#include <string>

#include "tools/artgen/lib/Canvas.h"

namespace artgen {

inline constexpr int kIconSize = 128;

Canvas DrawCoinIcon();
Canvas DrawGemIcon();
Canvas DrawFameIcon();

// Interface buttons. style is one of ButtonStyles(); round buttons are square, the others wide.
inline constexpr int kButtonWidth = 360;
inline constexpr int kButtonHeight = 120;
inline constexpr int kRoundButtonSize = 112;
Canvas DrawButton(const std::string& style);
Canvas DrawRoundButton(const std::string& symbol);

}  // namespace artgen
