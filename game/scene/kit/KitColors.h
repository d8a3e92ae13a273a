#pragma once

#include "engine/ui/Color.h"

// The colours of the game. Screens use these names, never their own values, so every screen looks like one game.
namespace kit::color {

constexpr engine::Color Rgb(unsigned rgb, float a = 1.0f) {
  return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f, static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
          static_cast<float>(rgb & 0xff) / 255.0f, a};
}

// Surfaces
inline constexpr engine::Color kBackdrop = Rgb(0x0b1024, 0.72f);  // dims what lies behind a modal panel
inline constexpr engine::Color kPanel = Rgb(0xfff8ec);            // a panel's face: warm card stock
inline constexpr engine::Color kPanelEdge = Rgb(0x3b2a5a);        // outlines, the game's ink
inline constexpr engine::Color kPanelInset = Rgb(0xf1e4cf);       // rows and wells on a panel
inline constexpr engine::Color kTitleBar = Rgb(0x6a3fd0);         // the band behind a panel's title
inline constexpr engine::Color kPage = Rgb(0x2a1f4e);             // a full-screen page's ground
inline constexpr engine::Color kShadow = Rgb(0x000000, 0.35f);
inline constexpr engine::Color kHighlight = Rgb(0xffffff, 0.28f);  // the gloss on buttons

// Actions
inline constexpr engine::Color kPrimary = Rgb(0x34b24a);    // the one main action of a screen
inline constexpr engine::Color kSecondary = Rgb(0x2f7de0);  // other actions
inline constexpr engine::Color kAccent = Rgb(0xf0a21c);     // coins, offers, "look here"
inline constexpr engine::Color kGem = Rgb(0x9a4fe0);        // anything paid in gems
inline constexpr engine::Color kDanger = Rgb(0xe04236);     // close, delete, quit
inline constexpr engine::Color kDisabled = Rgb(0xa3a7b0);

// Text
inline constexpr engine::Color kInk = Rgb(0x2c2145);       // text on light surfaces
inline constexpr engine::Color kInkSoft = Rgb(0x6d6184);   // captions on light surfaces
inline constexpr engine::Color kOnColor = Rgb(0xffffff);   // text on buttons, bars and pages
inline constexpr engine::Color kOnColorSoft = Rgb(0xd9d2f0);
inline constexpr engine::Color kError = Rgb(0xd12b2b);

// Bars
inline constexpr engine::Color kBar = Rgb(0x1d1638);         // the bottom bar's ground
inline constexpr engine::Color kTabIdle = Rgb(0x4a3c7a);     // an unfocused tab
inline constexpr engine::Color kTabFocused = Rgb(0xffc93c);  // the focused tab
inline constexpr engine::Color kTrack = Rgb(0xd9ccb6);       // a slider's or toggle's empty track
inline constexpr engine::Color kBadge = Rgb(0xff3b4e);

// A darker or lighter shade of a colour (alpha kept), for the base under a raised face and the like.
constexpr engine::Color Shade(engine::Color c, float factor) {
  auto clamp = [](float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); };
  return {clamp(c.r * factor), clamp(c.g * factor), clamp(c.b * factor), c.a};
}

}  // namespace kit::color
