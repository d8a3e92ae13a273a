/*
 * Paints the card background for an element and supplies its base colour. DrawElementBackground
 * picks one painter by number, lets it cover the whole card and then cuts the result to the
 * rounded corners. The painters lay a gradient or noise over the canvas and scatter shapes on it,
 * placing them with HashUnit from the loop index, a number for the property and a constant for the
 * scene.
 */
#include "tools/artgen/lib/ElementBackgroundArt.h"

#include <cmath>

#include "tools/artgen/lib/CardLayout.h"
#include "tools/artgen/lib/Noise.h"

namespace artgen {

namespace {

constexpr float kTau = 6.2831853f;
constexpr float kW = kCardWidth, kH = kCardHeight;

void Fire(Canvas& c) {
  c.Cover(Radial(kW / 2, kH * 0.45f, kH * 0.7f, Hex(0xffd36b), Hex(0xa3140b)));
  for (int i = 0; i < 14; ++i) {
    // One flame per fourteenth of the width, shifted a little from the middle of its slot, so the
    // row looks uneven but leaves no large holes.
    float x = (float(i) + 0.5f) * kW / 14.0f + (HashUnit(i, 0, 5) - 0.5f) * 20;
    float height = 160 + 260 * HashUnit(i, 1, 5);
    float width = 40 + 30 * HashUnit(i, 2, 5);
    c.Fill(PolygonShape({{x - width, kH}, {x - width * 0.3f, kH - height * 0.6f}, {x + width * 0.1f, kH - height},
                         {x + width * 0.5f, kH - height * 0.5f}, {x + width, kH}}),
           Linear(0, kH - height, Hex(0xfff2a8, 0.55f), 0, kH, Hex(0xff5a1f, 0.75f)));
  }
  c.Cover([](float x, float y) { return Hex(0xffffff, 0.10f * Fractal(x / 90, y / 90, 11)); }, BlendMode::Add);
}

void Grass(Canvas& c) {
  c.Cover(Linear(0, 0, Hex(0xc9f28a), 0, kH, Hex(0x2f7a32)));
  for (int i = 0; i < 46; ++i) {
    float x = HashUnit(i, 0, 7) * kW, y = HashUnit(i, 1, 7) * kH, a = HashUnit(i, 2, 7) * kTau;
    float len = 26 + 30 * HashUnit(i, 3, 7);
    float dx = std::cos(a) * len, dy = std::sin(a) * len;
    // (x, y) is the middle of the blade and len is half its length. The two end radii differ,
    // which tapers the blade from a broad end to a thin one.
    c.Fill(CapsuleShape(x - dx, y - dy, x + dx, y + dy, 2, 10 + 6 * HashUnit(i, 4, 7)),
           Hex(HashUnit(i, 5, 7) > 0.5f ? 0x5fb548 : 0x8fd35a, 0.45f));
  }
  c.Cover([](float x, float y) {
    // Full at a point on the top edge, 30 percent across, and gone 500 pixels away; the max keeps
    // the alpha from turning negative beyond that.
    float light = std::max(0.0f, 1 - std::hypot(x - kW * 0.3f, y) / 500.0f);
    return Hex(0xfffbd0, 0.35f * light);
  });
}

void Water(Canvas& c) {
  c.Cover(Linear(0, 0, Hex(0x8fe3ff), 0, kH, Hex(0x0b3f8f)));
  c.Cover([](float x, float y) {
    float wave = std::sin(y / 22.0f + 2.2f * std::sin(x / 70.0f));
    // Keeps just the tops of the waves as thin lines. At most (1 - 0.82) * 5 = 0.9 remains, so the
    // alpha peaks near 0.4.
    float crest = std::max(0.0f, wave - 0.82f) * 5.0f;
    return Hex(0xe8fbff, 0.45f * crest);
  });
  for (int i = 0; i < 30; ++i) {
    float x = HashUnit(i, 0, 9) * kW, y = HashUnit(i, 1, 9) * kH, r = 4 + 12 * HashUnit(i, 2, 9);
    c.Fill(RingShape(x, y, r, 1.5f), Hex(0xffffff, 0.45f));
    c.Fill(CircleShape(x - r * 0.35f, y - r * 0.35f, r * 0.2f), Hex(0xffffff, 0.6f));
  }
}

void Electric(Canvas& c) {
  c.Cover(Radial(kW / 2, kH / 2, kH * 0.7f, Hex(0xfff7b0), Hex(0xe0a100)));
  c.Cover([](float x, float y) {
    float angle = std::atan2(y - kH / 2, x - kW / 2);
    // The cosine is positive twelve times per turn, which gives twelve rays. The factor must be a
    // whole number, or the pattern would break where atan2 jumps from pi to -pi.
    float ray = std::max(0.0f, std::cos(angle * 12)) * 0.25f;
    return Hex(0xffffff, ray);
  });
  for (int i = 0; i < 7; ++i) {
    std::vector<Vec2> left, right;
    float x = HashUnit(i, 0, 13) * kW, y = -20;
    float step = 70, width = 9;
    // The bolt starts above the card and runs on past its bottom, so its blunt ends stay out of
    // sight.
    while (y < kH + 40) {
      left.push_back({x - width, y});
      right.push_back({x + width, y});
      // Hashing y as well as i gives a new sideways kick at each step of the same bolt.
      x += (HashUnit(i, int(y), 17) - 0.5f) * 110;
      y += step;
    }
    // The right side is added from bottom to top, so the points run once around the bolt. In the
    // same direction as the left side, the outline would cross itself.
    for (auto it = right.rbegin(); it != right.rend(); ++it) left.push_back(*it);
    c.Fill(PolygonShape(left), Hex(0xfffde0, 0.55f));
  }
}

void Ground(Canvas& c) {
  c.Cover([](float x, float y) {
    float strata = std::sin(y / 34.0f + 1.5f * std::sin(x / 120.0f)) * 0.5f + 0.5f;
    float n = Fractal(x / 60, y / 60, 21);
    // The last term darkens the ground with depth, from nothing at the top to 0.35 at the bottom.
    return Mix(Mix(Hex(0xe2b77a), Hex(0x8a5a2b), strata), Hex(0x5c3a1a), 0.35f * n + y / kH * 0.35f);
  });
  for (int i = 0; i < 60; ++i) {
    float x = HashUnit(i, 0, 23) * kW, y = HashUnit(i, 1, 23) * kH, r = 3 + 9 * HashUnit(i, 2, 23);
    c.Fill(EllipseShape(x, y, r * 1.4f, r), Lit(x, y, r * 1.4f, Hex(0xb08a5a, 0.8f)));
  }
}

void ShadowBg(Canvas& c) {
  c.Cover(Radial(kW / 2, kH * 0.4f, kH * 0.75f, Hex(0x7a3fc0), Hex(0x14052b)));
  // Squaring the noise weakens low values more than high ones: 0.5 falls to 0.25 but 0.9 only to
  // 0.81, which leaves separate wisps.
  c.Cover([](float x, float y) { return Hex(0xc08cff, 0.28f * std::pow(Fractal(x / 110, y / 110, 29), 2.0f)); },
          BlendMode::Add);
  for (int i = 0; i < 70; ++i) {
    float x = HashUnit(i, 0, 31) * kW, y = HashUnit(i, 1, 31) * kH, r = 1 + 2.5f * HashUnit(i, 2, 31);
    c.Fill(CircleShape(x, y, r), Hex(0xffffff, 0.8f));
  }
  c.Fill(CircleShape(kW * 0.78f, kH * 0.16f, 46), Hex(0xf3e6ff, 0.85f));
  // An opaque dark disc, a little up and to the left, covers part of the moon and leaves a
  // crescent. It has to come second.
  c.Fill(CircleShape(kW * 0.74f, kH * 0.14f, 42), Hex(0x3a1566, 1.0f));
}

}  // namespace

Color ElementBaseColor(int element) {
  switch (element) {
    case 0: return Hex(0xf0592a);
    case 1: return Hex(0x4cae4f);
    case 2: return Hex(0x2f8fe0);
    case 3: return Hex(0xf5c518);
    case 4: return Hex(0xb07a3e);
    // Serves element 5 and any number outside 0 to 4, as the default in DrawElementBackground
    // does, so the two stay in step.
    default: return Hex(0x7b4bc2);
  }
}

Canvas DrawElementBackground(int element) {
  Canvas c(kCardWidth, kCardHeight);
  switch (element) {
    case 0: Fire(c); break;
    case 1: Grass(c); break;
    case 2: Water(c); break;
    case 3: Electric(c); break;
    case 4: Ground(c); break;
    default: ShadowBg(c); break;
  }
  // Last, because the painters fill the canvas right into its corners.
  c.Clip(RoundRectShape(0, 0, kW, kH, kCardCorner));
  return c;
}

}  // namespace artgen
