#pragma once

namespace artgen {

// Card pictures share one size and one layout, so a frame, a background and the foil sheen stack exactly.
// The regions are written to the sprite manifest for the card widget.
struct CardRect {
  int x, y, w, h;
};

inline constexpr int kCardWidth = 512;
inline constexpr int kCardHeight = 716;
inline constexpr int kCardCorner = 28;
inline constexpr int kCardBorder = 22;
inline constexpr CardRect kNameBanner{36, 30, 440, 52};
inline constexpr CardRect kArtWindow{40, 90, 432, 320};
inline constexpr CardRect kInfoPanel{36, 420, 440, 266};
// Full-art cards show the picture over the whole inside of the frame.
inline constexpr CardRect kFullArtWindow{kCardBorder, kCardBorder, kCardWidth - 2 * kCardBorder, kCardHeight - 2 * kCardBorder};

inline constexpr int kMonsterSize = 384;

}  // namespace artgen
