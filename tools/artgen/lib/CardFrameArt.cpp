#include "tools/artgen/lib/CardFrameArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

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


// The metal band round the card with its bevel; returns the band's shape.
Shape DrawBand(Canvas& c, const FrameStyle& style) {
  const float w = kCardWidth, h = kCardHeight, b = kCardBorder;
  Shape outer = RoundRectShape(0, 0, w, h, kCardCorner);
  Shape inner = RoundRectShape(b, b, w - b, h - b, kCardCorner - 10);
  Shape band = Subtract(outer, inner);
  c.Fill(band, style.band);
  // Bevel: a light line on the outside edge, a dark one on the inside edge.
  c.Fill(Subtract(outer, Offset(outer, -3)), Hex(0xffffff, 0.35f));
  c.Fill(Subtract(Offset(inner, 3), inner), WithAlpha(style.rim, 0.8f));
  return band;
}

// The first edition's stamp: a black seal with a white star.
void DrawEditionSeal(Canvas& c, float x, float y) {
  c.FillOutlined(CircleShape(x, y, 20), Solid(Hex(0x16161a)), Hex(0xffffff), 3);
  c.Fill(StarShape(x, y, 13, 5.5f, 5), Hex(0xffffff));
}

void DrawGem(Canvas& c, float x, float y, float r, Color color, Color outline) {
  c.FillOutlined(PolygonShape({{x, y - r}, {x + r, y}, {x, y + r}, {x - r, y}}), Lit(x, y, r, color), outline, 2.5f);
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
  const float w = kCardWidth, b = kCardBorder;
  const Shape band = DrawBand(c, style);
  const Shape inner = RoundRectShape(b, b, w - b, kCardHeight - b, kCardCorner - 10);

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
      DrawEditionSeal(c, float(art.x) + 30, float(art.y + art.h) - 30);  // in the window's lower left corner
      break;
    }
    case Border::Gold:
      DrawSparkles(c, 31, 60, Hex(0xffffff, 0.85f), 6, band);
      break;
    case Border::EX: {
      // Gold edition: gems on the corners of the window and studs along the band.
      const float cx[2] = {float(art.x), float(art.x + art.w)}, cy[2] = {float(art.y), float(art.y + art.h)};
      for (float x : cx)
        for (float y : cy) DrawGem(c, x, y, 13, Hex(0xd11f3c), Hex(0x6b4500));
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

Canvas DrawChampionFrame(Border border) {
  Canvas c(kCardWidth, kCardHeight);
  const FrameStyle style = StyleOf(border);
  const float w = kCardWidth, h = kCardHeight, b = kCardBorder;
  const Shape band = DrawBand(c, style);
  // The name plate: dark glass along the bottom, so a white name reads over any picture.
  const Shape plate = RoundRectShape(b + 14, h - b - 104, w - b - 14, h - b - 14, 18);
  c.FillOutlined(plate, Linear(0, h - 130, Hex(0x16161f, 0.78f), 0, h - 30, Hex(0x05050a, 0.88f)), style.rim, 3);
  c.Fill(Subtract(plate, Offset(plate, -3)), WithAlpha(style.banner, 0.55f));
  switch (border) {
    case Border::FirstEdition:
      DrawEditionSeal(c, b + 46, h - b - 130);
      break;
    case Border::Gold:
      DrawSparkles(c, 31, 60, Hex(0xffffff, 0.85f), 6, band);
      break;
    case Border::EX:
      // The gems sit on the band's corners, where the frame is, never over the picture.
      for (float x : {b + 4.0f, w - b - 4.0f})
        for (float y : {b + 4.0f, h - b - 4.0f}) DrawGem(c, x, y, 15, Hex(0xd11f3c), Hex(0x6b4500));
      DrawSparkles(c, 53, 50, Hex(0xffffff, 0.9f), 7, band);
      break;
    case Border::FullArt:
      DrawSparkles(c, 77, 140, Hex(0xffffff, 0.9f), 7, band);
      break;
    default:
      break;
  }
  return c;
}

const char* RarityName(int rarity) {
  static constexpr std::array<const char*, kRarityCount> names{"Common", "Rare", "Epic", "Legendary", "SuperLegend"};
  return names[static_cast<size_t>(std::clamp(rarity, 0, kRarityCount - 1))];
}

Canvas DrawRarityMark(int rarity) {
  constexpr int kSize = 96;
  Canvas c(kSize, kSize);
  const float m = kSize / 2.0f;
  // Each step up gains facets and warmth: a round stone, a blue diamond, a violet hexagon, a gold star, a
  // rainbow star.
  switch (rarity) {
    case 0:
      c.FillOutlined(CircleShape(m, m, 28), Lit(m, m, 28, Hex(0x9aa3b2)), Hex(0x2a2f38), 4);
      break;
    case 1:
      c.FillOutlined(PolygonShape({{m, 8}, {m + 34, m}, {m, kSize - 8}, {m - 34, m}}), Lit(m, m, 34, Hex(0x2f86ff)),
                     Hex(0x0b2a66), 4);
      c.Fill(PolygonShape({{m, 16}, {m + 14, m}, {m, m - 4}, {m - 14, m}}), Hex(0xffffff, 0.35f));
      break;
    case 2: {
      std::vector<Vec2> hexagon, facet;
      for (int i = 0; i < 6; ++i) {
        const float a = 0.5235988f + 1.0471976f * static_cast<float>(i);
        hexagon.push_back({m + 38 * std::cos(a), m + 38 * std::sin(a)});
        facet.push_back({m + 20 * std::cos(a), m - 3 + 20 * std::sin(a)});
      }
      c.FillOutlined(PolygonShape(hexagon), Lit(m, m, 38, Hex(0xa34dff)), Hex(0x3a0f66), 4);
      c.Fill(PolygonShape(facet), Hex(0xffffff, 0.28f));
      break;
    }
    case 3:
      c.Glow(CircleShape(m, m, 26), Hex(0xffc21a, 0.6f), 14);
      c.FillOutlined(StarShape(m, m, 42, 22, 6), Lit(m, m, 40, Hex(0xffc21a)), Hex(0x6b4500), 4);
      c.Fill(CircleShape(m, m, 10), Hex(0xfff6c8, 0.9f));
      break;
    default:
      c.Glow(CircleShape(m, m, 28), Hex(0xffffff, 0.7f), 16);
      c.FillOutlined(StarShape(m, m, 44, 20, 8, 0.2f), PrismPaint(0.75f, 1.0f, 60.0f), Hex(0x4a1060), 4);
      c.Fill(CircleShape(m, m, 11), Hex(0xffffff, 0.95f));
      break;
  }
  c.Fill(EllipseShape(m - 12, m - 14, 8, 5), Hex(0xffffff, 0.7f));  // the shine every mark shares
  return c;
}

Canvas DrawRarityGlow() {
  constexpr int kMargin = 24;
  Canvas c(kCardWidth + 2 * kMargin, kCardHeight + 2 * kMargin);
  const float m = kMargin;
  c.Glow(RoundRectShape(m, m, m + kCardWidth, m + kCardHeight, kCardCorner), Hex(0xffffff, 0.85f), 22);
  return c;
}

void AppendCardFaceSprites(std::vector<SpriteJob>& jobs) {
  for (int b = 0; b < kBorderCount; ++b) {
    const Border border = static_cast<Border>(b);
    jobs.push_back({std::string("card_champion_frame_") + BorderName(border), "card_frame",
                    [border] { return DrawChampionFrame(border); }});
  }
  for (int r = 0; r < kRarityCount; ++r)
    jobs.push_back({std::string("rarity_") + RarityName(r), "icon", [r] { return DrawRarityMark(r); }});
  jobs.push_back({"card_rarity_glow", "card_overlay", [] { return DrawRarityGlow(); }});
}

}  // namespace artgen
