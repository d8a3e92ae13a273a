#include "tools/artgen/lib/CardFrameArt.h"

#include <array>
#include <cmath>

#include "tools/artgen/lib/CardLayout.h"
#include "tools/artgen/lib/Metal.h"
#include "tools/artgen/lib/Noise.h"

namespace artgen {

namespace {

// The frames follow the edition the card face names: the Silver border is shown as the bronze edition,
// Gold as the silver edition and EX as the gold edition, so their metals are bronze, silver and gold.
struct FrameStyle {
  Paint band;
  Color rim;
  Color panel;
  Color banner;
  float panelAlpha;
};

FrameStyle StyleOf(Border border) {
  switch (border) {
    case Border::Base:
      return {Linear(0, 0, Hex(0x5d6675), 512, 716, Hex(0x3b414d)), Hex(0x2a2f38), Hex(0xf4f1ea), Hex(0xe4e1da), 0.96f};
    case Border::FirstEdition:
      return {Linear(0, 0, Hex(0xfffdf5), 512, 716, Hex(0xe9e4d4)), Hex(0x1c1c22), Hex(0xfffdf7), Hex(0xf6f1e3), 0.97f};
    case Border::Silver:
      return {MetalPaint(Hex(0x6b3a1c), Hex(0xd99a62), 3.0f), Hex(0x4a2712), Hex(0xf7e8d9), Hex(0xe8c9a8), 0.95f};
    case Border::Gold:
      return {MetalPaint(Hex(0x9aa6b4), Hex(0xffffff), 3.5f), Hex(0x4d5560), Hex(0xf1f5f9), Hex(0xdfe6ee), 0.95f};
    case Border::EX:
      return {MetalPaint(Hex(0x9c6a08), Hex(0xffe27a), 4.0f), Hex(0x6b4500), Hex(0xfff6d6), Hex(0xffe9a6), 0.95f};
    case Border::FullArt:
      return {PrismPaint(0.55f, 1.0f, 520.0f), Hex(0xffffff, 0.9f), Hex(0xffffff, 1.0f), Hex(0xffffff, 1.0f), 0.55f};
  }
  return StyleOf(Border::Base);
}

Shape RectShape(const CardRect& r, float radius) {
  return RoundRectShape(float(r.x), float(r.y), float(r.x + r.w), float(r.y + r.h), radius);
}

void DrawSparkles(Canvas& canvas, uint32_t seed, int count, Color color, float size, const Shape& within) {
  for (int i = 0; i < count; ++i) {
    float x = HashUnit(i, 0, seed) * kCardWidth, y = HashUnit(i, 1, seed) * kCardHeight;
    if (within.distance(x, y) > -size) continue;
    float s = size * (0.5f + HashUnit(i, 2, seed));
    canvas.Fill(StarShape(x, y, s, s * 0.25f, 4, HashUnit(i, 3, seed) * 0.5f), color, BlendMode::Add);
  }
}

}  // namespace

const char* BorderName(Border border) {
  static constexpr std::array<const char*, kBorderCount> names{"Base", "FirstEdition", "Silver", "Gold", "EX", "FullArt"};
  return names[static_cast<size_t>(border)];
}

Canvas DrawCardFrame(Border border) {
  Canvas c(kCardWidth, kCardHeight);
  const FrameStyle style = StyleOf(border);
  const bool fullArt = border == Border::FullArt;
  const float w = kCardWidth, h = kCardHeight, b = kCardBorder;

  Shape outer = RoundRectShape(0, 0, w, h, kCardCorner);
  Shape inner = RoundRectShape(b, b, w - b, h - b, kCardCorner - 10);
  Shape band = Subtract(outer, inner);
  c.Fill(band, style.band);
  // Bevel: a light line on the outside edge, a dark one on the inside edge.
  c.Fill(Subtract(outer, Offset(outer, -3)), Hex(0xffffff, 0.35f));
  c.Fill(Subtract(Offset(inner, 3), inner), WithAlpha(style.rim, 0.8f));

  if (fullArt) {
    DrawSparkles(c, 77, 140, Hex(0xffffff, 0.9f), 7, band);
    // Frosted panels over the picture, light enough for dark text.
    c.Fill(RectShape(kNameBanner, 16), Hex(0xffffff, 0.55f));
    c.Fill(RectShape(kInfoPanel, 18), Hex(0xffffff, style.panelAlpha));
    // A thin prismatic line inside the band marks the full-art edition even where the picture is busy.
    c.Fill(Subtract(Offset(inner, -2), Offset(inner, -6)), PrismPaint(0.8f, 1.0f, 300.0f));
    return c;
  }

  // Picture window: a rim only; the inside stays transparent.
  const CardRect& art = kArtWindow;
  Shape window = RectShape(art, 8);
  c.Fill(Subtract(Offset(window, 6), window), style.band);
  c.Fill(Subtract(Offset(window, 2), window), style.rim);

  // Name banner and text panel.
  c.FillOutlined(RectShape(kNameBanner, 14), Solid(WithAlpha(style.banner, style.panelAlpha)), style.rim, 2.5f);
  c.FillOutlined(RectShape(kInfoPanel, 16), Solid(WithAlpha(style.panel, style.panelAlpha)), style.rim, 2.5f);
  // Stat divider in the text panel.
  float divY = float(kInfoPanel.y) + 150.0f;
  c.Fill(RoundRectShape(float(kInfoPanel.x) + 24, divY, float(kInfoPanel.x + kInfoPanel.w) - 24, divY + 2, 1), WithAlpha(style.rim, 0.4f));

  switch (border) {
    case Border::FirstEdition: {
      // The edition stamp: a black seal with a white star in the window's lower left corner.
      float sx = float(art.x) + 30, sy = float(art.y + art.h) - 30;
      c.FillOutlined(CircleShape(sx, sy, 20), Solid(Hex(0x16161a)), Hex(0xffffff), 3);
      c.Fill(StarShape(sx, sy, 13, 5.5f, 5), Hex(0xffffff));
      break;
    }
    case Border::Gold:
      DrawSparkles(c, 31, 60, Hex(0xffffff, 0.85f), 6, band);
      break;
    case Border::EX: {
      // Gold edition: gems on the corners of the window and studs along the band.
      const float cx[2] = {float(art.x), float(art.x + art.w)}, cy[2] = {float(art.y), float(art.y + art.h)};
      for (float x : cx)
        for (float y : cy) {
          c.FillOutlined(PolygonShape({{x, y - 13}, {x + 13, y}, {x, y + 13}, {x - 13, y}}), Lit(x, y, 13, Hex(0xd11f3c)),
                         Hex(0x6b4500), 2.5f);
        }
      for (int i = 0; i < 9; ++i) {
        float y = 60.0f + float(i) * 74.0f;
        c.Fill(CircleShape(b / 2, y, 4), Lit(b / 2, y, 4, Hex(0xfff3b0)));
        c.Fill(CircleShape(w - b / 2, y, 4), Lit(w - b / 2, y, 4, Hex(0xfff3b0)));
      }
      DrawSparkles(c, 53, 50, Hex(0xffffff, 0.9f), 7, band);
      break;
    }
    default:
      break;
  }
  return c;
}

}  // namespace artgen
