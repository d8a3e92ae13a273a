#pragma once

#include "tools/artgen/lib/Canvas.h"

namespace artgen {

// The desktop icon of the installed game (share/icons/hicolor/256x256/apps/lumen.png).
inline constexpr int kAppIconSize = 256;
Canvas DrawAppIcon();

}  // namespace artgen
