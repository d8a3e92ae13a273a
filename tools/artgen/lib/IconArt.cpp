/*
 * Draws the currency and fame icons and the button faces. The icons are built around the centre m,
 * from shadow or backing to highlight. The buttons take their colours from ColorsOf, which turns a
 * style name into a top, bottom and edge colour; DrawRoundButton first maps its symbol to one of
 * those styles.
 */
#include "tools/artgen/lib/IconArt.h"

#include <cmath>

#include "tools/artgen/lib/Metal.h"

namespace artgen {

Canvas DrawCoinIcon() {
  Canvas c(kIconSize, kIconSize);
  const float m = 64;
  c.Fill(CircleShape(m + 3, m + 5, 54), Hex(0x000000, 0.25f));
  c.FillOutlined(CircleShape(m, m, 54), Linear(20, 10, Hex(0xffe680), 110, 118, Hex(0xd18a00)), Hex(0x6b4200), 4);
  c.Fill(RingShape(m, m, 42, 3), Hex(0xb87400, 0.8f));
  c.FillOutlined(StarShape(m, m + 2, 28, 12, 5), Lit(m, m, 28, Hex(0xffd84a)), Hex(0x8a5600), 2.5f);
  c.Fill(EllipseShape(m - 22, m - 26, 12, 6), Hex(0xffffff, 0.55f));
  return c;
}

Canvas DrawGemIcon() {
  Canvas c(kIconSize, kIconSize);
  const float m = 64;
  std::vector<Vec2> gem{{m - 52, m - 14}, {m - 28, m - 44}, {m + 28, m - 44}, {m + 52, m - 14}, {m, m + 52}};
  // The same outline as gem, moved by (3, 5), so a change to one must be repeated in the other.
  c.Fill(PolygonShape({{m - 49, m - 9}, {m - 25, m - 39}, {m + 31, m - 39}, {m + 55, m - 9}, {m + 3, m + 57}}), Hex(0x000000, 0.25f));
  c.FillOutlined(PolygonShape(gem), Linear(20, 20, Hex(0x9ff4ff), 100, 110, Hex(0x1f6fe0)), Hex(0x0d2a66), 4);
  // The three overlays turn the flat outline into facets: bright on top, slightly lit in the
  // middle and dark on the right, as if lit from the upper left. They meet at the points (m - 14,
  // m - 14) and (m + 14, m - 14).
  c.Fill(PolygonShape({{m - 28, m - 44}, {m + 28, m - 44}, {m + 14, m - 14}, {m - 14, m - 14}}), Hex(0xffffff, 0.45f));
  c.Fill(PolygonShape({{m - 14, m - 14}, {m + 14, m - 14}, {m, m + 52}}), Hex(0xffffff, 0.18f));
  c.Fill(PolygonShape({{m + 14, m - 14}, {m + 52, m - 14}, {m, m + 52}}), Hex(0x000000, 0.15f));
  return c;
}

Canvas DrawFameIcon() {
  Canvas c(kIconSize, kIconSize);
  const float m = 64;
  // A star on a ribbon.
  c.FillOutlined(PolygonShape({{m - 30, m + 20}, {m - 42, m + 60}, {m - 24, m + 52}, {m - 12, m + 64}, {m - 4, m + 26}}),
                 Solid(Hex(0xe0304a)), Hex(0x5a0d1a), 3);
  // The mirror image of the first tail, with the x offsets negated. Both are drawn before the
  // star, which covers their upper ends.
  c.FillOutlined(PolygonShape({{m + 30, m + 20}, {m + 42, m + 60}, {m + 24, m + 52}, {m + 12, m + 64}, {m + 4, m + 26}}),
                 Solid(Hex(0xe0304a)), Hex(0x5a0d1a), 3);
  c.Glow(CircleShape(m, m - 4, 34), Hex(0xfff0a0, 0.45f), 20);
  c.FillOutlined(StarShape(m, m - 2, 52, 22, 5), Linear(30, 10, Hex(0xfff3a0), 100, 100, Hex(0xf0a000)), Hex(0x6b4200), 4);
  c.Fill(StarShape(m, m - 2, 24, 10, 5), Hex(0xffffff, 0.5f));
  return c;
}

namespace {

struct ButtonColors {
  Color top, bottom, edge;
};

// Names are compared exactly, and one that is unknown or empty falls through to the accent
// colours, so a misspelt style still gives a usable button.
ButtonColors ColorsOf(const std::string& style) {
  if (style == "primary") return {Hex(0x7fe07a), Hex(0x2e9c3a), Hex(0x1b5e24)};
  if (style == "secondary") return {Hex(0x7cc4ff), Hex(0x2a76d2), Hex(0x17427a)};
  if (style == "danger") return {Hex(0xff8a7a), Hex(0xd2342a), Hex(0x7a1812)};
  if (style == "gem") return {Hex(0xd6a0ff), Hex(0x8a3fd6), Hex(0x4a1a7a)};
  if (style == "disabled") return {Hex(0xd0d4da), Hex(0x9aa0a8), Hex(0x5a5f66)};
  return {Hex(0xffd36b), Hex(0xe08a00), Hex(0x7a4800)};  // "accent"
}

}  // namespace

Canvas DrawButton(const std::string& style) {
  Canvas c(kButtonWidth, kButtonHeight);
  const float w = kButtonWidth, h = kButtonHeight;
  ButtonColors col = ColorsOf(style);
  // A raised pill: a darker base below the face gives it depth.
  c.Fill(RoundRectShape(4, 12, w - 4, h - 2, 36), col.edge);
  // The face ends 12 pixels above the base, at h - 14 against h - 2, and that strip of edge colour
  // is what looks like thickness.
  c.FillOutlined(RoundRectShape(6, 4, w - 6, h - 14, 34), Linear(0, 4, col.top, 0, h - 14, col.bottom), col.edge, 3);
  c.Fill(RoundRectShape(26, 12, w - 26, 40, 14), Hex(0xffffff, 0.3f));
  return c;
}

Canvas DrawRoundButton(const std::string& symbol) {
  Canvas c(kRoundButtonSize, kRoundButtonSize);
  const float m = kRoundButtonSize / 2.0f;
  // The close button is red, and every other symbol gets the blue style.
  ButtonColors col = ColorsOf(symbol == "close" ? "danger" : "secondary");
  c.Fill(CircleShape(m, m + 4, 50), col.edge);
  c.FillOutlined(CircleShape(m, m, 48), Linear(0, 10, col.top, 0, 100, col.bottom), col.edge, 3);
  Color mark = Hex(0xffffff);
  if (symbol == "close") {
    c.Fill(CapsuleShape(m - 18, m - 18, m + 18, m + 18, 7, 7), mark);
    c.Fill(CapsuleShape(m - 18, m + 18, m + 18, m - 18, 7, 7), mark);
  } else {
    // dir mirrors the triangle about the centre, with the tip 22 pixels out and the flat side 12
    // pixels behind. Any symbol other than "close" and "left" points right.
    float dir = symbol == "left" ? -1.0f : 1.0f;
    c.Fill(PolygonShape({{m + dir * 22, m}, {m - dir * 12, m - 24}, {m - dir * 12, m + 24}}), mark);
  }
  // Comes after the mark, so the gloss lies over both the face and the symbol.
  c.Fill(EllipseShape(m - 14, m - 26, 16, 7), Hex(0xffffff, 0.3f));
  return c;
}

}  // namespace artgen
