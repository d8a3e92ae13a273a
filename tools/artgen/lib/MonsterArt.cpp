/*
 * Paints a monster from its family, element, body plan and stage. The family and element are
 * hashed into a fixed look, a body plan draws the creature from back to front and returns anchor
 * points, and shared steps then hang the back, spikes, element feature, horns, eyes and crown on
 * those anchors. The stage changes size, colours and extras but not the look's shape traits, so a
 * family stays recognisable as it grows. Drawing runs twice, first to measure the covered area and
 * then to fill the picture, which works because the painter uses hashes and no changing random
 * state.
 */
#include "tools/artgen/lib/MonsterArt.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/artgen/lib/CardLayout.h"
#include "tools/artgen/lib/ElementBackgroundArt.h"
#include "tools/artgen/lib/Noise.h"

namespace artgen {

namespace {

constexpr float kUnits = 256.0f;  // the picture is drawn in a 256-unit square
// The line the feet stand on. The body plans work upwards from it, and the stage scaling keeps it
// fixed.
constexpr float kGroundY = 224.0f;

// What stays the same across a family.
struct FamilyLook {
  // These four colours come from one hue, so changing the hue step in LookOf shifts the whole
  // creature together.
  Color body, belly, accent, outline;
  float head = 1, length = 1, limbs = 1;
  int ears = 0;     // 0 pointed, 1 round, 2 long
  int pattern = 0;  // 0 plain, 1 spots, 2 stripes, 3 belly patch
  // What makes a family's outline its own, whatever its body plan: what grows on the head, whether it has
  // wings, what rises from its back, and the plan's own variant (an owl or a crane, a jelly or a mushroom...).
  int horns = 0;    // 0 none, 1 one horn, 2 curved pair, 3 antlers
  bool wings = false;
  int back = 0;     // 0 plain, 1 sail, 2 shell, 3 mane
  // Bird tests only for 2 (owl), Insect only for 1 (butterfly), and Blob for 1 (mushroom) and 2
  // (jelly). The remaining plans ignore it.
  int variant = 0;  // 0..2, by body plan
  uint32_t seed = 0;
};

// Points where features attach, filled in by the body plan.
struct Anchors {
  // The defaults below stand unless a plan replaces them. Blob, Insect and Golem set their own eye
  // gap; the others keep 16.
  Vec2 headTop, tailTip, back, eye;
  float headRadius = 30;
  float eyeGap = 16;
};

// Turns an entry into its look without reading the stage, so all stages of a family with the same
// element and body share one look. Each trait uses its own hash index from 0 to 12; reusing an
// index would tie two traits together, and renumbering them would redraw existing families.
FamilyLook LookOf(const MonsterEntry& m) {
  FamilyLook look;
  look.seed = static_cast<uint32_t>(m.family) * 7919u + 17u;
  auto h = [&](int k) { return HashUnit(m.family, k, 1301); };
  // Start from the element's colour and move the hue a little per family.
  Color base = ElementBaseColor(m.element);
  float maxc = std::max({base.r, base.g, base.b}), minc = std::min({base.r, base.g, base.b});
  float hue = 0;
  if (maxc > minc) {
    float d = maxc - minc;
    // Standard RGB to hue, scaled to 0..1. For (1, 0, 0.5) the ratio is -0.5; adding 6 gives 5.5,
    // and 5.5 / 6 is about 0.92, where the negative value would have fallen below zero. A grey has
    // no hue and keeps 0.
    if (maxc == base.r) hue = std::fmod((base.g - base.b) / d + 6.0f, 6.0f) / 6.0f;
    else if (maxc == base.g) hue = ((base.b - base.r) / d + 2.0f) / 6.0f;
    else hue = ((base.r - base.g) / d + 4.0f) / 6.0f;
  }
  // Shifts the hue by at most 0.07 of a turn either way, so families of one element differ but
  // stay near its colour. The result can fall slightly outside 0..1 and goes to Hsv like that.
  hue += (h(0) - 0.5f) * 0.14f;
  look.body = Hsv(hue, 0.5f + 0.35f * h(1), 0.72f + 0.22f * h(2));
  look.belly = Mix(look.body, Hex(0xfff8e8), 0.6f);
  // About half the families get the opposite hue as accent, three in ten a neighbour 0.12 ahead,
  // and the rest one 0.1 behind.
  float accentShift = h(3) < 0.5f ? 0.5f : (h(3) < 0.8f ? 0.12f : -0.1f);
  look.accent = Hsv(hue + accentShift, 0.7f, 0.9f);
  look.outline = Shade(Hsv(hue, 0.7f, 0.5f), 0.5f);
  // The hash gives roughly these ranges: head 0.8 to 1.25, length 0.75 to 1.3, limbs 0.65 to 1.45.
  // The body plans multiply their sizes by them, so wider ranges can push parts off the picture or
  // apart from each other.
  look.head = 0.8f + 0.45f * h(4);
  look.length = 0.75f + 0.55f * h(5);
  look.limbs = 0.65f + 0.8f * h(6);
  // The remainder keeps the choice in range even if the hash were exactly 1: 1 * 3 gives 3, which
  // wraps to 0.
  look.ears = static_cast<int>(h(7) * 3) % 3;
  look.pattern = static_cast<int>(h(8) * 4) % 4;
  look.horns = static_cast<int>(h(9) * 4) % 4;
  // Birds and insects draw wings in their own plans, so only the other bodies can get this extra
  // pair, about three families in ten.
  look.wings = m.body != "bird" && m.body != "insect" && h(10) < 0.3f;
  look.back = static_cast<int>(h(11) * 4) % 4;
  if (m.body == "blob" && look.back == 2) look.back = 0;  // a shell would hide a blob's face
  look.variant = static_cast<int>(h(12) * 3) % 3;
  return look;
}

// Holds references to the canvas and the entry, so both must outlive the painter. The canvas view
// is shared state: the parts use whatever View set last, which makes the order of calls in Draw
// matter.
class MonsterPainter {
 public:
  MonsterPainter(Canvas& canvas, const MonsterEntry& m) : c_(canvas), m_(m), look_(LookOf(m)), stage_(m.stage) {
    if (stage_ >= 2) {
      // Stronger stages are more saturated and a little darker.
      look_.body = Mix(look_.body, Shade(look_.body, 0.85f), 0.5f);
      look_.accent = Shade(look_.accent, 1.1f);
    }
    // Gold replaces the accent at stage 4, whatever the family. It has to come after the block
    // above, which would otherwise brighten the gold.
    if (stage_ == 4) look_.accent = Hex(0xffd23a);
  }

  // The picture's own framing on top of every view the painter sets: pixel = fit × (painter's pixel) + offset.
  void SetFit(float scale, float x, float y) { fitScale_ = scale, fitX_ = x, fitY_ = y; }

  // Paints strictly from back to front, as later fills cover earlier ones. The anchors exist only
  // once the body plan has run, so the features that hang on them come after it, and the eyes
  // follow the mane and horns so that neither hides them.
  void Draw() {
    // Pixels per drawing unit, so the same coordinates work for any canvas width.
    const float px = static_cast<float>(c_.Width()) / kUnits;
    if (stage_ >= 3) Aura(px);
    View(px);
    c_.Fill(EllipseShape(128, kGroundY + 4, 70, 12), Hex(0x000000, 0.25f));
    // Each stage grows the creature about its feet.
    float sc = 0.66f + 0.09f * static_cast<float>(std::min(stage_, 3)) + (stage_ == 4 ? 0.06f : 0.0f);
    // The scale is 0.75, 0.84, 0.93 and 0.99 for stages 1 to 4. The offset keeps the point (128,
    // 224) in place: 128 * px * sc + 128 * px * (1 - sc) is 128 * px again, so the feet stay on
    // the shadow, which was drawn at full size.
    View(px * sc, 128 * px * (1 - sc), kGroundY * px * (1 - sc));

    // Drawn before the body so that it covers the wing roots. No anchors exist yet, so BatWings
    // uses a fixed root near the middle of the picture.
    if (look_.wings) BatWings();
    Anchors a;
    // A body name that matches none of these is drawn as a beast.
    if (m_.body == "bird") a = Bird();
    else if (m_.body == "serpent") a = Serpent();
    else if (m_.body == "blob") a = Blob();
    else if (m_.body == "insect") a = Insect();
    else if (m_.body == "golem") a = Golem();
    else a = Beast();

    BackFeature(a);
    Spikes(a);
    ElementFeature(a);
    Horns(a);
    Eyes(a);
    if (stage_ >= 3) Crown(a);
    // Comes last because it resets the view to full size; anything drawn after it would lose the
    // stage's scale.
    if (stage_ == 4) Orbit(px);
  }

 private:
  // Combines the two mappings: a unit u lands at fit * (scale * u + x) + fitX. The offset is
  // multiplied by the fit scale too, or a scaled creature would slide away from its shadow and
  // aura.
  void View(float scale, float x = 0, float y = 0) { c_.SetView(scale * fitScale_, x * fitScale_ + fitX_, y * fitScale_ + fitY_); }

  // Leathery wings spread behind the body: a silhouette of their own for beasts, serpents, blobs and golems.
  void BatWings() {
    const float span = 70 + 10 * static_cast<float>(std::min(stage_, 3));
    for (float side : {-1.0f, 1.0f}) {
      const float rx = 128 + side * 16, ry = 120;
      // The outline runs from the root up the leading edge to the tip. The loop then adds an outer
      // and an inner point per step, which gives a scalloped trailing edge back towards the body.
      // Multiplying x by side mirrors the wing.
      std::vector<Vec2> wing{{rx, ry}, {rx + side * span * 0.55f, ry - span * 0.85f}, {rx + side * span * 1.15f, ry - span * 0.55f}};
      for (int i = 1; i <= 3; ++i) {
        const float t = static_cast<float>(i) / 3.0f;
        wing.push_back({rx + side * span * (1.15f - 0.55f * t), ry - span * 0.55f + span * 0.75f * t - 12});
        wing.push_back({rx + side * span * (1.0f - 0.55f * t), ry - span * 0.3f + span * 0.6f * t});
      }
      Part(PolygonShape(std::move(wing)), Shade(look_.accent, 0.75f), rx + side * span * 0.6f, ry - span * 0.4f, span);
    }
  }

  void Horns(const Anchors& a) {
    const Vec2 h = a.headTop;
    // Horns grow by 15% per stage up to stage 3, from 1.15 to 1.45. The y values near the base
    // stay unscaled and lie below the head's top, so the horn stays rooted in the head at any
    // size.
    const float s = 1.0f + 0.15f * static_cast<float>(std::min(stage_, 3));
    const Color horn = Hex(0xf3e6c8);
    switch (look_.horns) {
      case 1:
        Part(PolygonShape({{h.x - 8 * s, h.y + 6}, {h.x + 6 * s, h.y - 34 * s}, {h.x + 9 * s, h.y + 6}}), horn, h.x, h.y - 10, 12);
        break;
      case 2:
        for (float side : {-1.0f, 1.0f})
          Part(PolygonShape({{h.x + side * 6, h.y + 6}, {h.x + side * 30 * s, h.y - 12 * s}, {h.x + side * 36 * s, h.y - 34 * s},
                             {h.x + side * 20 * s, h.y - 8 * s}, {h.x + side * 16, h.y + 8}}),
               horn, h.x + side * 20, h.y - 10, 14);
        break;
      case 3:
        for (float side : {-1.0f, 1.0f}) {
          const Color antler = Hex(0x8a5a32);
          // A main beam and two tines. The tines start close to the beam's line, so the antler
          // reads as one branch as it grows.
          Part(CapsuleShape(h.x + side * 8, h.y + 4, h.x + side * 22 * s, h.y - 36 * s, 4, 3), antler, h.x, h.y, 10);
          Part(CapsuleShape(h.x + side * 16 * s, h.y - 18 * s, h.x + side * 36 * s, h.y - 30 * s, 3, 2.5f), antler, h.x, h.y, 10);
          Part(CapsuleShape(h.x + side * 20 * s, h.y - 30 * s, h.x + side * 12 * s, h.y - 48 * s, 3, 2.5f), antler, h.x, h.y, 10);
        }
        break;
      default:
        break;
    }
  }

  // What rises from the back changes the outline more than any colour: a sail, a shell or a mane.
  void BackFeature(const Anchors& a) {
    const Vec2 b = a.back;
    const float s = 1.0f + 0.15f * static_cast<float>(std::min(stage_, 3));
    switch (look_.back) {
      case 1: {
        std::vector<Vec2> sail{{b.x - 34 * s, b.y + 8}};
        // Five points form the top edge. The sine lifts the middle, from 26 at the ends to 48 at
        // the centre before scaling, and odd points drop by 8 to give a ragged edge between
        // spines.
        for (int i = 0; i <= 4; ++i) {
          const float t = static_cast<float>(i) / 4.0f;
          sail.push_back({b.x - 34 * s + 68 * s * t, b.y - (26 + 22 * std::sin(t * 3.14159f)) * s + (i % 2 == 0 ? 0 : 8)});
        }
        sail.push_back({b.x + 34 * s, b.y + 8});
        Part(PolygonShape(std::move(sail)), Shade(look_.accent, 0.9f), b.x, b.y - 20, 30);
        break;
      }
      case 2:
        Part(EllipseShape(b.x, b.y + 10, 40 * s, 28 * s), Shade(look_.belly, 0.8f), b.x, b.y, 36);
        for (int i = -1; i <= 1; ++i)
          c_.Fill(RingShape(b.x + static_cast<float>(i) * 20 * s, b.y + 6, 8 * s, 1.5f), WithAlpha(look_.outline, 0.6f));
        break;
      case 3:
        // Seven disks run round the head from angle -2.8 to -0.1. With y pointing down, negative
        // angles are above the centre, so the arc goes from the left over the top to the right and
        // leaves the chin free.
        for (int i = 0; i < 7; ++i) {
          const float ang = -2.8f + static_cast<float>(i) * 0.45f;
          const float r = a.headRadius * 1.05f;
          // The anchors store no head centre, so it is taken as one head radius below the top.
          const Vec2 head{a.headTop.x, a.headTop.y + a.headRadius};
          Part(CircleShape(head.x + std::cos(ang) * r, head.y + std::sin(ang) * r, a.headRadius * 0.45f), Shade(look_.accent, 0.85f),
               head.x, head.y - r, r);
        }
        break;
      default:
        break;
    }
  }
  // The common way to draw a body part: lit fill plus family outline. The arguments cx, cy and r
  // place only the light, so they may differ from the shape's own centre, as the wings do to light
  // a whole polygon from one point.
  void Part(const Shape& s, Color color, float cx, float cy, float r) {
    c_.FillOutlined(s, Lit(cx, cy, r, color), look_.outline, 2.5f);
  }

  // Draws the family pattern inside an ellipse with half sizes rx and ry. Serpent and Insect don't
  // call it; they handle stripes themselves and so show no spots, belly patch or battle marks.
  void Markings(float cx, float cy, float rx, float ry) {
    switch (look_.pattern) {
      case 1:
        for (int i = 0; i < 5; ++i) {
          // Nothing clips the spots to the body, so the numbers keep them inside. A centre lies at
          // most 0.55 of rx and 0.54 of ry away, about 0.77 of the way out, and the largest radius
          // is 0.22 of the smaller half size, which stays just under 1.
          float x = cx + (HashUnit(i, 0, look_.seed) - 0.5f) * rx * 1.1f;
          float y = cy + (HashUnit(i, 1, look_.seed) - 0.6f) * ry * 0.9f;
          float r = std::min(rx, ry) * (0.12f + 0.1f * HashUnit(i, 2, look_.seed));
          c_.Fill(CircleShape(x, y, r), WithAlpha(Shade(look_.body, 0.7f), 0.9f));
        }
        break;
      case 2:
        for (int i = -1; i <= 1; ++i) {
          float x = cx + static_cast<float>(i) * rx * 0.4f;
          c_.Fill(CapsuleShape(x, cy - ry * 0.85f, x + rx * 0.08f, cy - ry * 0.2f, 5, 2), WithAlpha(look_.accent, 0.9f));
        }
        break;
      case 3:
        c_.Fill(EllipseShape(cx + rx * 0.1f, cy + ry * 0.3f, rx * 0.6f, ry * 0.5f), look_.belly);
        break;
      default:
        break;
    }
    if (stage_ >= 2) {
      // Battle marks on the stronger stages.
      c_.Fill(CapsuleShape(cx - rx * 0.5f, cy - ry * 0.1f, cx - rx * 0.2f, cy + ry * 0.2f, 3, 3), WithAlpha(look_.accent, 0.95f));
      c_.Fill(CapsuleShape(cx - rx * 0.3f, cy - ry * 0.25f, cx, cy + ry * 0.05f, 3, 3), WithAlpha(look_.accent, 0.95f));
    }
  }

  // A four-legged body facing right, built up from the ground. With length and limbs at 1, len is
  // 58 and bodyY is 224 - 30 - 28 = 166, which puts the head at (182, 132) and the tail tip at
  // (32, 122).
  Anchors Beast() {
    Anchors a;
    float len = 58 * look_.length, legLen = 30 * look_.limbs;
    float bodyY = kGroundY - legLen - 28;
    float hr = 32 * look_.head;
    Vec2 head{120 + len + 4, bodyY - 34};
    // Tail behind everything.
    Vec2 tail{120 - len - 30, bodyY - 44};
    Part(CapsuleShape(120 - len + 10, bodyY, tail.x, tail.y, 10, 5), look_.body, tail.x, tail.y, 12);
    // Far legs darker.
    for (float x : {120 - len * 0.55f, 120 + len * 0.55f})
      Part(CapsuleShape(x + 8, bodyY + 10, x + 10, kGroundY - 6, 10, 8), Shade(look_.body, 0.75f), x, bodyY + 20, 12);
    Part(EllipseShape(120, bodyY, len, 36), look_.body, 120, bodyY, len);
    Markings(120, bodyY, len, 36);
    // The near legs come after the body and its markings, so they overlap both, while the far legs
    // were drawn earlier and darker to sit behind.
    for (float x : {120 - len * 0.65f, 120 + len * 0.45f}) {
      Part(CapsuleShape(x, bodyY + 14, x, kGroundY - 6, 11, 9), look_.body, x, bodyY + 20, 12);
      if (stage_ >= 2)
        for (int k = -1; k <= 1; ++k) c_.Fill(CircleShape(x + static_cast<float>(k) * 5 + 4, kGroundY - 2, 3), Hex(0xfffaf0));
    }
    // Drawn before the head, which then hides the roots of the ears.
    Ears(head, hr);
    Part(CircleShape(head.x, head.y, hr), look_.body, head.x, head.y, hr);
    Part(EllipseShape(head.x + hr * 0.7f, head.y + hr * 0.35f, hr * 0.55f, hr * 0.4f), look_.belly, head.x + hr * 0.7f, head.y + hr * 0.35f, hr * 0.5f);
    c_.Fill(CircleShape(head.x + hr * 1.15f, head.y + hr * 0.2f, 4.5f), look_.outline);
    if (stage_ >= 2) Fangs(head.x + hr * 0.8f, head.y + hr * 0.7f);
    a.headTop = {head.x, head.y - hr};
    a.tailTip = tail;
    a.back = {120, bodyY - 36};
    a.eye = {head.x + hr * 0.15f, head.y - hr * 0.15f};
    a.headRadius = hr;
    return a;
  }

  Anchors Bird() {
    Anchors a;
    float bodyY = kGroundY - 30 * look_.limbs - 52;
    float hr = 30 * look_.head;
    Vec2 head{140, bodyY - 58};
    // Unlike the other stage sizes here, the wingspan isn't capped at stage 3: it goes from 54 at
    // stage 1 to 96 at stage 4.
    float span = 40 + 14 * static_cast<float>(stage_);
    // Tail feathers.
    for (int i = 0; i < 3; ++i)
      Part(CapsuleShape(100, bodyY + 20, 52 - static_cast<float>(i) * 6, bodyY + 32 + static_cast<float>(i) * 16, 9, 6),
           i == 1 ? look_.accent : look_.body, 70, bodyY + 40, 20);
    // Far wing.
    Part(PolygonShape({{110, bodyY - 20}, {110 + span * 0.6f, bodyY - 20 - span}, {110 + span * 0.9f, bodyY - span * 0.6f}, {126, bodyY + 10}}),
         Shade(look_.accent, 0.8f), 130, bodyY - 30, span);
    for (float x : {118.0f, 142.0f}) {
      c_.FillOutlined(CapsuleShape(x, bodyY + 40, x, kGroundY - 4, 4, 4), Solid(Hex(0xf2a33a)), look_.outline, 2);
      c_.FillOutlined(CapsuleShape(x - 8, kGroundY - 3, x + 10, kGroundY - 3, 3, 3), Solid(Hex(0xf2a33a)), look_.outline, 2);
    }
    Part(EllipseShape(128, bodyY, 46 * look_.length, 54), look_.body, 128, bodyY, 50);
    Part(EllipseShape(136, bodyY + 12, 26 * look_.length, 34), look_.belly, 136, bodyY + 12, 30);
    Markings(128, bodyY, 46 * look_.length, 54);
    // Near wing: a leading edge up and back, then three feather tips along the trailing edge.
    {
      float sx = 108, sy = bodyY - 22;
      Vec2 tip{sx - span, sy - span * 0.55f};
      std::vector<Vec2> wing{{sx, sy}, tip};
      // Steps along a line from the wing tip to a point below the shoulder. At each third it adds
      // a feather tip, 14 left and 10 below, and then returns to the line; at t = 1 it ends on the
      // body side, and the polygon closes at the shoulder.
      for (int i = 1; i <= 3; ++i) {
        float t = static_cast<float>(i) / 3.0f;
        Vec2 base{tip.x + (sx + 6 - tip.x) * t, tip.y + (sy + 48 - tip.y) * t};
        wing.push_back({base.x - 14, base.y + 10});
        wing.push_back(base);
      }
      Part(PolygonShape(std::move(wing)), look_.accent, sx - span * 0.4f, sy, span);
    }
    if (look_.variant == 2) {
      // An owl: two ear tufts instead of a crest.
      for (float side : {-1.0f, 1.0f})
        Part(PolygonShape({{head.x + side * hr * 0.2f, head.y - hr * 0.7f}, {head.x + side * hr * 0.9f, head.y - hr * 1.7f},
                           {head.x + side * hr * 0.95f, head.y - hr * 0.4f}}),
             look_.accent, head.x + side * hr * 0.6f, head.y - hr, 12);
    }
    // Crest.
    for (int i = 0; i < (look_.variant == 2 ? 0 : 2 + std::min(stage_, 3)); ++i) {
      float ang = -2.3f + static_cast<float>(i) * 0.35f;
      Part(CapsuleShape(head.x, head.y - hr * 0.6f, head.x + std::cos(ang) * (hr + 14), head.y + std::sin(ang) * (hr + 18), 5, 2),
           look_.accent, head.x, head.y - hr, 10);
    }
    Part(CircleShape(head.x, head.y, hr), look_.body, head.x, head.y, hr);
    float beak = 18 + 4 * static_cast<float>(std::min(stage_, 3));
    Part(PolygonShape({{head.x + hr * 0.7f, head.y - 8}, {head.x + hr * 0.7f + beak, head.y + 4}, {head.x + hr * 0.7f, head.y + 12}}),
         Hex(0xf7b733), head.x + hr, head.y, 12);
    a.headTop = {head.x, head.y - hr};
    a.tailTip = {48, bodyY + 60};
    a.back = {118, bodyY - 50};
    a.eye = {head.x + 2, head.y - 4};
    a.headRadius = hr;
    return a;
  }

  Anchors Serpent() {
    Anchors a;
    float hr = 28 * look_.head;
    // Only the y of this value is used, as the height the neck aims for. The real head position is
    // set after the loop, from the last body segment.
    Vec2 head{160, 92};
    const int steps = 34;
    Vec2 prev{};
    // The body is a chain of 35 overlapping disks from the tail to the neck. Later disks cover
    // earlier ones, so the neck passes in front of the coil. Fewer steps would open gaps between
    // the thin tail disks.
    for (int i = 0; i <= steps; ++i) {
      float t = static_cast<float>(i) / steps;
      // Tail on the ground to the left, a coil, then the neck rising to the head.
      float x = 34 + 112 * t - 40 * std::sin(t * 3.14159f * 1.5f) * t;
      // Stays near the ground up to t = 0.55 and then climbs in a straight line by 224 - 14 - 92 -
      // 10 = 108 units, with a small sine ripple on top.
      float y = kGroundY - 14 - (t > 0.55f ? (t - 0.55f) / 0.45f * (kGroundY - 14 - head.y - 10) : 0) + 10 * std::sin(t * 12);
      // The square root thickens the body quickly behind the tail and slowly towards the neck:
      // radius 7 at the tip and 24 at the head end for a length of 1.
      float r = 7 + 17 * std::sqrt(t) * look_.length;
      Part(CircleShape(x, y, r), look_.body, x, y, r);
      if (i % 3 == 0) c_.Fill(CircleShape(x + r * 0.15f, y + r * 0.35f, r * 0.45f), look_.belly);
      if (look_.pattern == 2 && i % 4 == 2) c_.Fill(CircleShape(x, y - r * 0.3f, r * 0.35f), look_.accent);
      prev = {x, y};
    }
    // Follows the last disk, so changes to the curve above carry the head and its anchors along.
    head = {prev.x + 6, prev.y - 14};
    // Fins along the neck.
    for (int i = 0; i < 1 + std::min(stage_, 3); ++i) {
      float y = head.y + 20 + static_cast<float>(i) * 22;
      Part(PolygonShape({{head.x - 20, y}, {head.x - 44 - static_cast<float>(stage_) * 4, y - 10}, {head.x - 22, y + 16}}),
           look_.accent, head.x - 30, y, 14);
    }
    Part(EllipseShape(head.x, head.y, hr * 1.25f, hr), look_.body, head.x, head.y, hr);
    Part(EllipseShape(head.x + hr * 0.7f, head.y + hr * 0.35f, hr * 0.6f, hr * 0.4f), look_.belly, head.x + hr, head.y, hr * 0.5f);
    c_.Fill(CapsuleShape(head.x + hr * 1.2f, head.y + hr * 0.5f, head.x + hr * 1.2f + 16, head.y + hr * 0.6f, 2, 1.5f), Hex(0xe0304a));
    if (stage_ >= 2) Fangs(head.x + hr * 0.9f, head.y + hr * 0.7f);
    a.headTop = {head.x - 4, head.y - hr};
    a.tailTip = {34, kGroundY - 14};
    a.back = {head.x - 26, head.y + 30};
    a.eye = {head.x + hr * 0.1f, head.y - hr * 0.2f};
    a.headRadius = hr;
    return a;
  }

  Anchors Blob() {
    Anchors a;
    float r = 58 * look_.length;
    // Puts the bottom of the circle 4 units below the ground line whatever the radius, so a larger
    // blob grows upwards.
    float cy = kGroundY - r + 4;
    float top = cy - r - 34 * look_.head;
    if (look_.variant == 2) {
      // A jelly: it floats over a fringe of hanging tentacles.
      cy -= 34;
      top -= 34;
      for (int i = 0; i < 5; ++i) {
        const float x = 128 - r * 0.7f + static_cast<float>(i) * r * 0.35f;
        const float sway = (i % 2 == 0 ? 1.0f : -1.0f) * 8;
        Part(CapsuleShape(x, cy + r * 0.5f, x + sway, kGroundY - 6, 7, 4), Shade(look_.body, 0.85f), x, cy + r, 10);
      }
    }
    // The triangle's lower corners lie almost exactly on the circle, as 0.72 squared plus 0.7
    // squared is about 1.01, so the peak rises from its edge. Union makes one shape, and the
    // outline goes round the whole body instead of crossing it.
    Shape body = Union(CircleShape(128, cy, r), PolygonShape({{128 - r * 0.72f, cy - r * 0.7f}, {128, top}, {128 + r * 0.72f, cy - r * 0.7f}}));
    if (look_.variant != 2)
      for (int i = 0; i < 5; ++i) {
        float x = 128 - r * 0.8f + static_cast<float>(i) * r * 0.4f;
        // The small disks along the ground join the same union, giving the base a lumpy edge with
        // no inner outlines. The jelly skips them because it floats.
        body = Union(std::move(body), CircleShape(x, kGroundY - 8, 12));
      }
    Part(body, look_.body, 128, cy, r);
    if (look_.variant == 1) {
      // A mushroom: a wide spotted cap over the body.
      const float capY = cy - r * 0.75f;
      Part(Union(EllipseShape(128, capY, r * 1.45f, r * 0.5f), EllipseShape(128, capY - r * 0.25f, r * 1.1f, r * 0.55f)),
           look_.accent, 128, capY, r * 1.3f);
      for (int i = 0; i < 4; ++i)
        c_.Fill(CircleShape(128 - r * 0.9f + static_cast<float>(i) * r * 0.6f, capY - r * 0.2f - static_cast<float>(i % 2) * r * 0.15f,
                            r * 0.13f), Hex(0xfffaf0, 0.9f));
      // The cap's upper ellipse ends at 0.25r + 0.55r = 0.8r above capY. Moving top there lets
      // horns, crown and leaf sit on the cap.
      top = capY - r * 0.8f;
    }
    Markings(128, cy + 6, r * 0.8f, r * 0.7f);
    // Gloss.
    c_.Fill(EllipseShape(128 - r * 0.45f, cy - r * 0.45f, r * 0.18f, r * 0.28f), Hex(0xffffff, 0.55f));
    // Little arms.
    for (float side : {-1.0f, 1.0f})
      Part(CircleShape(128 + side * (r + 4), cy + 10, 12 * look_.limbs), look_.body, 128 + side * r, cy + 10, 12);
    // Mouth.
    c_.Fill(EllipseShape(128, cy + r * 0.3f, r * 0.22f, r * 0.12f), look_.outline);
    if (stage_ >= 2) Fangs(128, cy + r * 0.28f);
    a.headTop = {128, top + 6};
    a.tailTip = {128 + r * 0.9f, cy - r * 0.2f};
    a.back = {128 - r * 0.6f, cy - r * 0.6f};
    a.eye = {128, cy - r * 0.15f};
    // A blob has no separate head, so its eye size and spacing come from the body radius.
    a.headRadius = r * 0.7f;
    a.eyeGap = r * 0.32f;
    return a;
  }

  Anchors Insect() {
    Anchors a;
    float bodyY = kGroundY - 40 * look_.limbs - 18;
    float hr = 26 * look_.head;
    Vec2 head{180, bodyY - 30};
    // Wings behind the body: clear and small, or a butterfly's broad painted pair.
    float wing = 44 + 10 * static_cast<float>(std::min(stage_, 3));
    if (look_.variant == 1) {
      for (float dy : {-60.0f, 0.0f}) {
        // The upper wing is full size and the lower one 0.7 of it. The distance between them grows
        // with the wing size, so they spread apart as they get larger.
        const float wy = bodyY + dy * (wing / 44.0f) * 0.9f - 20, big = dy < 0 ? 1.0f : 0.7f;
        Part(EllipseShape(118, wy, wing * 1.05f * big, wing * 0.62f * big), look_.accent, 118, wy, wing);
        c_.Fill(CircleShape(112, wy, wing * 0.25f * big), WithAlpha(look_.belly, 0.9f));
        c_.Fill(CircleShape(112, wy, wing * 0.12f * big), WithAlpha(look_.outline, 0.9f));
      }
    } else {
      c_.FillOutlined(EllipseShape(112, bodyY - 46, wing * 0.7f, wing * 0.35f), Solid(Hex(0xe8f6ff, 0.55f)), WithAlpha(look_.outline, 0.6f), 2);
      c_.FillOutlined(EllipseShape(140, bodyY - 52, wing * 0.6f, wing * 0.3f), Solid(Hex(0xe8f6ff, 0.55f)), WithAlpha(look_.outline, 0.6f), 2);
    }
    // Six legs with a knee each.
    for (int i = 0; i < 3; ++i) {
      float hx = 110 + static_cast<float>(i) * 24;
      float kx = hx - 14 + static_cast<float>(i) * 12, ky = bodyY - 6;
      c_.FillOutlined(CapsuleShape(hx, bodyY + 8, kx, ky + 20, 4, 4), Solid(Shade(look_.body, 0.6f)), look_.outline, 2);
      c_.FillOutlined(CapsuleShape(kx, ky + 20, kx + 6, kGroundY - 4, 4, 3), Solid(Shade(look_.body, 0.6f)), look_.outline, 2);
    }
    // The abdomen, thorax and head are separate parts at x 78, 136 and 180, drawn in that order,
    // so the head ends up in front. Only the abdomen's length follows the family.
    float ax = 78, ar = 44 * look_.length;
    Part(EllipseShape(ax, bodyY + 4, ar, 30), look_.body, ax, bodyY, ar);
    for (int i = 0; i < 3; ++i) {
      float x = ax - ar * 0.5f + static_cast<float>(i) * ar * 0.4f;
      c_.Fill(CapsuleShape(x, bodyY - 18, x + 2, bodyY + 26, 3.5f, 3.5f), WithAlpha(look_.pattern == 2 ? look_.accent : Shade(look_.body, 0.7f), 0.9f));
    }
    Part(CircleShape(136, bodyY - 4, 24), look_.body, 136, bodyY - 4, 24);
    if (stage_ >= 2) {
      // Scythe forearms.
      Part(PolygonShape({{150, bodyY - 10}, {196, bodyY - 4}, {214, bodyY + 24}, {196, bodyY + 10}, {156, bodyY + 6}}), look_.accent, 180, bodyY, 20);
    }
    for (float dx : {-8.0f, 8.0f}) {
      c_.FillOutlined(CapsuleShape(head.x + dx, head.y - hr * 0.8f, head.x + dx * 2.5f + 10, head.y - hr - 30, 2.5f, 2), Solid(look_.outline), look_.outline, 0.5f);
      c_.Fill(CircleShape(head.x + dx * 2.5f + 10, head.y - hr - 30, 5), look_.accent);
    }
    Part(CircleShape(head.x, head.y, hr), look_.body, head.x, head.y, hr);
    c_.Fill(CapsuleShape(head.x + hr * 0.6f, head.y + hr * 0.5f, head.x + hr * 1.1f, head.y + hr * 0.8f, 3, 2), look_.outline);
    a.headTop = {head.x, head.y - hr};
    a.tailTip = {ax - ar, bodyY + 4};
    a.back = {ax, bodyY - 28};
    a.eye = {head.x + 4, head.y - 4};
    a.headRadius = hr;
    a.eyeGap = 13;
    return a;
  }

  Anchors Golem() {
    Anchors a;
    float legTop = kGroundY - 34 * look_.limbs;
    // The torso is 84 units tall in every family; leg length moves it up or down, and the length
    // trait sets its width instead.
    float w = 44 * look_.length, torsoTop = legTop - 84;
    float hs = 26 * look_.head;
    for (float x : {128 - w * 0.5f, 128 + w * 0.5f})
      Part(RoundRectShape(x - 14, legTop - 10, x + 14, kGroundY, 6), Shade(look_.body, 0.85f), x, legTop, 20);
    float fist = 15 + 3 * static_cast<float>(std::min(stage_, 3));
    // The arms come before the torso, so their shoulder ends tuck in behind it. The fists then
    // hang level with the top of the legs.
    for (float side : {-1.0f, 1.0f}) {
      float sx = 128 + side * (w + 8), fx = 128 + side * (w + 22);
      Part(CapsuleShape(sx, torsoTop + 16, fx, legTop - 4, 13, 11), look_.body, sx, torsoTop + 30, 20);
      Part(CircleShape(fx, legTop, fist), Shade(look_.body, 0.9f), fx, legTop, fist);
    }
    Part(RoundRectShape(128 - w, torsoTop, 128 + w, legTop + 4, 18), look_.body, 128, torsoTop + 40, w);
    Markings(128, torsoTop + 44, w * 0.9f, 40);
    // A core stone in the chest.
    c_.Glow(CircleShape(128, torsoTop + 36, 9), WithAlpha(look_.accent, 0.7f), 14);
    c_.FillOutlined(CircleShape(128, torsoTop + 36, 9), Lit(128, torsoTop + 36, 9, look_.accent), look_.outline, 2);
    if (stage_ >= 2)
      for (float side : {-1.0f, 1.0f}) {
        float x = 128 + side * (w - 4);
        Part(PolygonShape({{x - 10, torsoTop + 6}, {x + side * 10, torsoTop - 28}, {x + 12, torsoTop + 6}}), look_.accent, x, torsoTop, 14);
      }
    // Sinks the bottom of the head 4 units into the torso, so no gap shows between them at any
    // head size.
    Vec2 head{128, torsoTop - hs + 4};
    Part(RoundRectShape(head.x - hs, head.y - hs, head.x + hs, head.y + hs, 10), look_.body, head.x, head.y, hs);
    a.headTop = {head.x, head.y - hs};
    a.tailTip = {128 - w - 22, legTop};
    a.back = {128 + w * 0.4f, torsoTop};
    a.eye = {head.x, head.y - 2};
    a.headRadius = hs;
    a.eyeGap = hs * 0.45f;
    return a;
  }

  void Ears(Vec2 head, float hr) {
    for (float dx : {-0.5f, 0.35f}) {
      float x = head.x + dx * hr, y = head.y - hr * 0.7f;
      // Pointed ears grow by 4 units per stage, while round and long ones keep their size.
      switch (look_.ears) {
        case 0:
          Part(PolygonShape({{x - 12, y + 6}, {x + 2, y - 30 - 4 * static_cast<float>(stage_)}, {x + 14, y + 6}}), look_.body, x, y, 14);
          break;
        case 1:
          Part(CircleShape(x, y - 6, 13), look_.body, x, y - 6, 13);
          break;
        default:
          Part(CapsuleShape(x, y, x - 14, y - 34, 9, 6), look_.body, x, y - 16, 12);
          break;
      }
    }
  }

  // Takes the gum line as y; the tips hang 10 units below it. The body plans call this from stage
  // 2 on.
  void Fangs(float x, float y) {
    for (float dx : {-7.0f, 5.0f})
      c_.FillOutlined(PolygonShape({{x + dx - 4, y}, {x + dx + 4, y}, {x + dx, y + 10}}), Solid(Hex(0xffffff)), look_.outline, 1.5f);
  }

  void Eyes(const Anchors& a) {
    // The radius never drops below 5, which keeps the eyes of small-headed families readable.
    float r = std::max(5.0f, a.headRadius * (m_.body == "blob" ? 0.24f : 0.22f));
    const bool shadow = m_.element == 5;
    for (float side : {-1.0f, 1.0f}) {
      float x = a.eye.x + side * a.eyeGap * 0.5f, y = a.eye.y;
      // Golems and stage 4 creatures get slits without pupils; the continue also skips the fierce
      // brow below.
      if (m_.body == "golem" || stage_ == 4) {
        // Glowing slits.
        c_.Glow(EllipseShape(x, y, r, r * 0.45f), shadow ? Hex(0xff3060, 0.8f) : WithAlpha(look_.accent, 0.8f), r);
        c_.Fill(EllipseShape(x, y, r, r * 0.45f), Hex(0xfffbe0));
        continue;
      }
      c_.FillOutlined(CircleShape(x, y, r), Solid(Hex(0xffffff)), look_.outline, 2);
      // The pupil sits a little to the right of the eye's centre, the way the creatures face.
      // Element 5 gets red pupils instead of dark ones.
      c_.Fill(CircleShape(x + r * 0.25f, y + r * 0.1f, r * 0.55f), shadow ? Hex(0xd01848) : Hex(0x1a1420));
      c_.Fill(CircleShape(x + r * 0.05f, y - r * 0.25f, r * 0.22f), Hex(0xffffff));
      if (stage_ >= 2) {
        // A brow slanting down to the middle: the stronger stages look fierce.
        float inner = x - side * r * 1.1f, outer = x + side * r * 1.1f;
        c_.Fill(PolygonShape({{outer, y - r * 1.5f}, {inner, y - r * 0.5f}, {inner, y - r * 1.1f}, {outer, y - r * 1.9f}}), look_.outline);
      }
    }
  }

  void Spikes(const Anchors& a) {
    // Two, four or six spikes by stage. For four, x runs -24, -8, 8 and 24 from the back anchor,
    // and y drops by 4.5, 1.5, 1.5 and 4.5, so the row curves like a back with its highest point
    // in the middle.
    int count = 2 * std::min(stage_, 3);
    for (int i = 0; i < count; ++i) {
      float x = a.back.x - 24 + static_cast<float>(i) * 48.0f / static_cast<float>(std::max(count - 1, 1));
      float y = a.back.y + std::fabs(static_cast<float>(i) - static_cast<float>(count - 1) / 2) * 3;
      float hgt = 12 + 4 * static_cast<float>(stage_);
      Part(PolygonShape({{x - 7, y + 6}, {x, y - hgt}, {x + 7, y + 6}}), look_.accent, x, y, 8);
    }
  }

  // Adds one sign of the element at an anchor, so the same code fits every body plan. Its colours
  // are fixed rather than taken from the family, which keeps an element recognisable. Sizes grow
  // by a quarter per stage up to stage 3: a stage 1 flame has s = 16 * 1.25 = 20 and rises 42
  // units above the tail.
  void ElementFeature(const Anchors& a) {
    Vec2 t = a.tailTip, h = a.headTop;
    float grow = 1 + 0.25f * static_cast<float>(std::min(stage_, 3));
    switch (m_.element) {
      case 0: {  // a flame on the tail
        float s = 16 * grow;
        c_.Glow(CircleShape(t.x, t.y - s * 0.6f, s * 0.7f), Hex(0xff8a00, 0.5f), s);
        c_.FillOutlined(PolygonShape({{t.x - s * 0.7f, t.y}, {t.x - s * 0.4f, t.y - s * 1.2f}, {t.x, t.y - s * 2.1f},
                                      {t.x + s * 0.5f, t.y - s * 1.1f}, {t.x + s * 0.7f, t.y}}),
                        Linear(0, t.y - s * 2, Hex(0xfff1a0), 0, t.y, Hex(0xff4d1a)), Hex(0xa32a00), 2);
        break;
      }
      case 1: {  // a sprouting leaf on the head
        float s = 14 * grow;
        c_.FillOutlined(CapsuleShape(h.x, h.y + 4, h.x + 2, h.y - s, 2.5f, 2), Solid(Hex(0x2f7a32)), Hex(0x1c4a1e), 1.5f);
        c_.FillOutlined(EllipseShape(h.x + s * 0.8f, h.y - s * 1.1f, s, s * 0.45f), Lit(h.x + s, h.y - s, s, Hex(0x6fd35a)), Hex(0x1c4a1e), 2);
        if (stage_ >= 2)
          c_.FillOutlined(EllipseShape(h.x - s * 0.7f, h.y - s * 0.8f, s * 0.8f, s * 0.38f), Lit(h.x - s, h.y - s, s, Hex(0x6fd35a)), Hex(0x1c4a1e), 2);
        break;
      }
      case 2: {  // a fin on the back and bubbles
        float s = 18 * grow;
        Vec2 b = a.back;
        c_.FillOutlined(PolygonShape({{b.x - s, b.y + 6}, {b.x - s * 0.2f, b.y - s * 1.3f}, {b.x + s * 0.9f, b.y + 6}}),
                        Linear(0, b.y - s, Hex(0xbff0ff), 0, b.y, Hex(0x2f8fe0)), Hex(0x124a7a), 2);
        for (int i = 0; i < 3; ++i)
          c_.Fill(RingShape(h.x + 26 + static_cast<float>(i) * 9, h.y - 6 - static_cast<float>(i) * 14, 3 + static_cast<float>(i) * 1.5f, 1.2f), Hex(0xdff6ff, 0.9f));
        break;
      }
      case 3: {  // a lightning bolt for a tail
        float s = 14 * grow;
        c_.Glow(CircleShape(t.x, t.y - s, s * 0.8f), Hex(0xfff36b, 0.55f), s);
        c_.FillOutlined(PolygonShape({{t.x, t.y}, {t.x - s * 0.5f, t.y - s}, {t.x + s * 0.2f, t.y - s}, {t.x - s * 0.3f, t.y - s * 2.2f},
                                      {t.x + s * 0.9f, t.y - s * 0.8f}, {t.x + s * 0.2f, t.y - s * 0.8f}}),
                        Solid(Hex(0xffe53a)), Hex(0x7a5a00), 2);
        break;
      }
      case 4: {  // rock plates on the back
        Vec2 b = a.back;
        // Three to five plates by stage, 14 units apart, with odd ones 4 units higher so the row
        // looks uneven.
        for (int i = 0; i < 2 + std::min(stage_, 3); ++i) {
          float x = b.x - 20 + static_cast<float>(i) * 14, y = b.y + 4 - static_cast<float>(i % 2) * 4;
          float s = 10 + 2 * static_cast<float>(stage_);
          c_.FillOutlined(PolygonShape({{x - s, y + 4}, {x - s * 0.5f, y - s}, {x + s * 0.6f, y - s * 0.8f}, {x + s, y + 4}}),
                          Lit(x, y, s, Hex(0x9a8a78)), Hex(0x3d3228), 2);
        }
        break;
      }
      // Also catches element numbers outside 0 to 4. The wisps shrink and fade with distance:
      // radii 12, 9.5, 7 and 4.5 before growth, with alpha falling from 0.55 to 0.25.
      default: {  // wisps of shadow trailing from the tail
        for (int i = 0; i < 4; ++i) {
          float r = (12 - static_cast<float>(i) * 2.5f) * grow;
          c_.Fill(CircleShape(t.x - static_cast<float>(i) * 12, t.y - static_cast<float>(i) * 10, r), Hex(0x2a0e4a, 0.55f - 0.1f * static_cast<float>(i)));
        }
        break;
      }
    }
  }

  void Crown(const Anchors& a) {
    Vec2 h = a.headTop;
    // The crown has a fixed size in units and reaches 2 units below the top of the head, so it
    // sits on the head without a gap. At stage 4 its jewel turns from red to blue.
    float w = 20, top = h.y - 24;
    c_.FillOutlined(PolygonShape({{h.x - w, h.y + 2}, {h.x - w, top + 6}, {h.x - w * 0.5f, top + 14}, {h.x, top - 4},
                                  {h.x + w * 0.5f, top + 14}, {h.x + w, top + 6}, {h.x + w, h.y + 2}}),
                    Linear(0, top, Hex(0xfff3a0), 0, h.y, Hex(0xd99a00)), Hex(0x6b4500), 2);
    c_.Fill(CircleShape(h.x, h.y - 8, 4.5f), stage_ == 4 ? Hex(0x40e0ff) : Hex(0xe0304a));
  }

  void Aura(float px) {
    // Drawn at full size behind the creature.
    View(px);
    // Stage 4 uses gold here and adds a second, outer ring; stage 3 takes the family's accent.
    Color ring = stage_ == 4 ? Hex(0xffd23a, 0.55f) : WithAlpha(look_.accent, 0.45f);
    c_.Glow(CircleShape(128, 132, 70), ring, 56);
    c_.Fill(RingShape(128, 132, 104, 2.5f), WithAlpha(ring, 0.7f));
    if (stage_ == 4) c_.Fill(RingShape(128, 132, 116, 1.5f), Hex(0xffffff, 0.6f));
  }

  void Orbit(float px) {
    // Returns to the full-size view, so the stars share the aura's centre and ignore the
    // creature's scale. Their path of radius 110 runs between the two rings at 104 and 116.
    View(px);
    for (int i = 0; i < 6; ++i) {
      float ang = static_cast<float>(i) * 1.0471976f + 0.3f;
      float x = 128 + std::cos(ang) * 110, y = 132 + std::sin(ang) * 110;
      c_.Fill(StarShape(x, y, 9, 3.5f, 4), Hex(0xfff6c0));
    }
  }

  Canvas& c_;
  const MonsterEntry& m_;
  FamilyLook look_;
  int stage_;
  float fitScale_ = 1, fitX_ = 0, fitY_ = 0;
};

// The box of what the painter covered, in pixels; false for an empty picture.
bool CoveredBox(const Canvas& canvas, int& x0, int& y0, int& x1, int& y1) {
  const pngio::RgbaImage image = canvas.ToImage();
  // Starts with an inverted box, so the first covered pixel sets all four sides, and with no such
  // pixel x1 stays at -1 and the result is false. Both corners are inclusive.
  x0 = image.width, y0 = image.height, x1 = -1, y1 = -1;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      if (image.At(x, y)[3] > 24) x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
  return x1 >= x0;
}

}  // namespace

Canvas DrawMonster(const MonsterEntry& monster) {
  // Drawn once to see where the creature lands, then again framed so it fills its picture: every stage is
  // as large as the card's window allows, its size told apart by its build, not by empty space round it.
  Canvas trial(kMonsterSize, kMonsterSize);
  MonsterPainter(trial, monster).Draw();
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  // An empty box has no usable size to divide by, so the blank trial is returned as it is.
  if (!CoveredBox(trial, x0, y0, x1, y1)) return trial;
  const float size = static_cast<float>(kMonsterSize), margin = size * 0.04f;
  // The corners are inclusive, hence the + 1: a box from 10 to 19 is 10 pixels wide.
  const float bw = static_cast<float>(x1 - x0 + 1), bh = static_cast<float>(y1 - y0 + 1);
  // The smaller ratio keeps the proportions and fits both directions. A box half the picture wide
  // and 0.8 tall gives min(0.92 / 0.5, 0.92 / 0.8) = 1.15, so the height decides and space remains
  // at the sides.
  const float scale = std::min((size - 2 * margin) / bw, (size - 2 * margin) / bh);
  const float cx = (static_cast<float>(x0) + bw * 0.5f), cy = (static_cast<float>(y0) + bh * 0.5f);
  Canvas canvas(kMonsterSize, kMonsterSize);
  MonsterPainter painter(canvas, monster);
  // These offsets move the box centre to the picture's centre: cx * scale + size / 2 - cx * scale
  // is size / 2. Redrawing with the new view, rather than enlarging the trial's pixels, keeps the
  // edges sharp.
  painter.SetFit(scale, size * 0.5f - cx * scale, size * 0.5f - cy * scale);
  painter.Draw();
  return canvas;
}

}  // namespace artgen
