/*
 * Draws the white shapes that the interface kit tints (a rounded corner, a gloss strip and a set
 * of named glyphs) and lists them as sprite jobs. A glyph is a drawing function in one table keyed
 * by name, and that table feeds both the list of names and the lookup that draws one. A new table
 * entry therefore gets its own sprite job with no further change. The table and the name list are
 * built on first use and then kept for the life of the program.
 */
#include "tools/artgen/lib/KitArt.h"

#include <cmath>
#include <functional>
#include <map>

#include "tools/artgen/lib/Shape.h"

namespace artgen {

namespace {

const Color kWhite = Hex(0xffffff);

using Glyph = std::function<void(Canvas&)>;

// Glyphs are drawn in a 96-unit box, centre (48, 48), y down, with strokes about 9 units wide.
constexpr float M = 48.0f;
constexpr float S = 4.5f;  // stroke half-width

// Equal radii at both ends give a bar 9 units wide whose round caps reach 4.5 units past its end
// points, so strokes that share an end point join without a notch.
Shape Stroke(float ax, float ay, float bx, float by) { return CapsuleShape(ax, ay, bx, by, S, S); }

// The fills are all the same white, so overlapping parts merge into one silhouette: detail inside
// a glyph shows only where a shape is subtracted or a gap is left. The map sorts its keys, which
// fixes the order of the names and jobs, and holds one entry per name.
const std::map<std::string, Glyph>& Glyphs() {
  static const std::map<std::string, Glyph> glyphs = {
      {"close", [](Canvas& c) {
         c.Fill(CapsuleShape(26, 26, 70, 70, 7, 7), kWhite);
         c.Fill(CapsuleShape(26, 70, 70, 26, 7, 7), kWhite);
       }},
      {"check", [](Canvas& c) {
         c.Fill(CapsuleShape(20, 50, 40, 70, 7, 7), kWhite);
         c.Fill(CapsuleShape(40, 70, 78, 26, 7, 7), kWhite);
       }},
      {"left", [](Canvas& c) { c.Fill(PolygonShape({{28, M}, {64, 18}, {64, 78}}), kWhite); }},
      {"right", [](Canvas& c) { c.Fill(PolygonShape({{68, M}, {32, 18}, {32, 78}}), kWhite); }},
      {"gear", [](Canvas& c) {
         Shape teeth = StarShape(M, M, 40, 30, 8, 0.2f);
         // The disk of radius 31 just covers the star's inner radius of 30, so the teeth stand on
         // a round rim. The hub is cut from the finished union; cut from the star alone, the disk
         // would fill it again.
         c.Fill(Subtract(Union(teeth, CircleShape(M, M, 31)), CircleShape(M, M, 12)), kWhite);
       }},
      {"shop", [](Canvas& c) {  // a shop front with an awning
         // The doorway reaches y 82, the same as the wall, so it is open at the bottom. The wall
         // starts at 42, two units below the awning, and that gap is what separates them.
         c.Fill(Subtract(RoundRectShape(16, 42, 80, 82, 4), RoundRectShape(38, 56, 58, 82, 2)), kWhite);
         c.Fill(PolygonShape({{10, 40}, {20, 16}, {76, 16}, {86, 40}}), kWhite);
       }},
      {"album", [](Canvas& c) {  // two cards fanned
         // The back card is a 6-unit frame and the front one is solid, which keeps them apart in a
         // single colour.
         c.Fill(Subtract(RoundRectShape(14, 20, 54, 76, 6), RoundRectShape(20, 26, 48, 70, 3)), kWhite);
         c.Fill(RoundRectShape(42, 14, 82, 70, 6), kWhite);
       }},
      {"pack", [](Canvas& c) {  // a card pack with a torn top
         c.Fill(PolygonShape({{24, 22}, {32, 14}, {40, 22}, {48, 14}, {56, 22}, {64, 14}, {72, 22}, {72, 84}, {24, 84}}), kWhite);
       }},
      {"trophy", [](Canvas& c) {
         c.Fill(RoundRectShape(28, 14, 68, 50, 14), kWhite);
         // The handle centres lie 2 units outside the cup's sides (26 against 28, 70 against 68),
         // so the inner half of each ring vanishes into the cup.
         c.Fill(RingShape(26, 30, 12, S), kWhite);
         c.Fill(RingShape(70, 30, 12, S), kWhite);
         c.Fill(RoundRectShape(43, 48, 53, 68, 2), kWhite);
         c.Fill(RoundRectShape(28, 68, 68, 82, 4), kWhite);
       }},
      {"crown", [](Canvas& c) {
         c.Fill(PolygonShape({{14, 72}, {14, 30}, {32, 50}, {48, 22}, {64, 50}, {82, 30}, {82, 72}}), kWhite);
         c.Fill(RoundRectShape(14, 74, 82, 84, 3), kWhite);
       }},
      {"gem", [](Canvas& c) { c.Fill(PolygonShape({{14, 36}, {30, 16}, {66, 16}, {82, 36}, {M, 82}}), kWhite); }},
      {"music", [](Canvas& c) {
         c.Fill(EllipseShape(32, 70, 12, 10), kWhite);
         c.Fill(EllipseShape(68, 62, 12, 10), kWhite);
         c.Fill(RoundRectShape(38, 18, 46, 70, 2), kWhite);
         c.Fill(RoundRectShape(74, 12, 82, 62, 2), kWhite);
         c.Fill(PolygonShape({{38, 18}, {82, 10}, {82, 24}, {38, 32}}), kWhite);
       }},
      {"sound", [](Canvas& c) {
         c.Fill(PolygonShape({{14, 36}, {30, 36}, {50, 16}, {50, 80}, {30, 60}, {14, 60}}), kWhite);
         c.Fill(Subtract(RingShape(50, M, 22, S), RoundRectShape(20, 0, 56, 96, 0)), kWhite);
         c.Fill(Subtract(RingShape(50, M, 36, S), RoundRectShape(20, 0, 56, 96, 0)), kWhite);
       }},
      {"bell", [](Canvas& c) {
         c.Fill(Union(CircleShape(M, 42, 24), RoundRectShape(24, 42, 72, 70, 2)), kWhite);
         c.Fill(RoundRectShape(16, 66, 80, 74, 4), kWhite);
         c.Fill(CircleShape(M, 80, 8), kWhite);
         c.Fill(CircleShape(M, 16, 6), kWhite);
       }},
      {"globe", [](Canvas& c) {
         c.Fill(RingShape(M, M, 34, S), kWhite);
         // Cutting a narrower ellipse from a wider one leaves two curved meridians. Their top, at
         // 48 - 36 = 12, falls inside the outer ring's band from 9.5 to 18.5, so they join it.
         c.Fill(Subtract(EllipseShape(M, M, 17, 36), EllipseShape(M, M, 8, 30)), kWhite);
         c.Fill(Stroke(16, M, 80, M), kWhite);
       }},
      {"cloud", [](Canvas& c) {
         c.Fill(Union(Union(CircleShape(36, 52, 18), CircleShape(56, 42, 22)), RoundRectShape(16, 52, 82, 70, 9)), kWhite);
       }},
      {"mail", [](Canvas& c) {
         c.Fill(Subtract(RoundRectShape(12, 24, 84, 74, 6), RoundRectShape(20, 32, 76, 66, 2)), kWhite);
         c.Fill(Stroke(18, 30, M, 54), kWhite);
         c.Fill(Stroke(78, 30, M, 54), kWhite);
       }},
      {"star", [](Canvas& c) { c.Fill(StarShape(M, 50, 40, 17, 5), kWhite); }},
      {"lock", [](Canvas& c) {
         // Cutting away everything from y 40 down leaves the upper half of the ring as the
         // shackle. The two strokes continue it at x 48 - 18 = 30 and 48 + 18 = 66, ending inside
         // the body, which starts at 44.
         c.Fill(Subtract(RingShape(M, 40, 18, S), RoundRectShape(0, 40, 96, 96, 0)), kWhite);
         c.Fill(Stroke(30, 40, 30, 46), kWhite);
         c.Fill(Stroke(66, 40, 66, 46), kWhite);
         c.Fill(Subtract(RoundRectShape(20, 44, 76, 84, 8), CircleShape(M, 62, 6)), kWhite);
       }},
      {"link", [](Canvas& c) {
         c.Fill(Subtract(RoundRectShape(14, 34, 56, 62, 14), RoundRectShape(23, 43, 47, 53, 5)), kWhite);
         c.Fill(Subtract(RoundRectShape(40, 34, 82, 62, 14), RoundRectShape(49, 43, 73, 53, 5)), kWhite);
       }},
      {"trash", [](Canvas& c) {
         c.Fill(RoundRectShape(20, 22, 76, 30, 3), kWhite);
         c.Fill(RoundRectShape(38, 14, 58, 24, 3), kWhite);
         c.Fill(Subtract(PolygonShape({{24, 34}, {72, 34}, {66, 84}, {30, 84}}),
                         Union(RoundRectShape(37, 42, 42, 76, 2), RoundRectShape(54, 42, 59, 76, 2))),
                kWhite);
       }},
      {"user", [](Canvas& c) {
         c.Fill(CircleShape(M, 32, 17), kWhite);
         // The shoulders are the top of a tall ellipse cut flat at y 84. They start at 88 - 36 =
         // 52, three units below the head, which ends at 49.
         c.Fill(Subtract(EllipseShape(M, 88, 34, 36), RoundRectShape(0, 84, 96, 96, 0)), kWhite);
       }},
      {"info", [](Canvas& c) {
         c.Fill(RingShape(M, M, 36, S), kWhite);
         c.Fill(CircleShape(M, 28, 6), kWhite);
         c.Fill(RoundRectShape(43, 40, 53, 72, 3), kWhite);
       }},
      {"plus", [](Canvas& c) {
         c.Fill(Stroke(M, 20, M, 76), kWhite);
         c.Fill(Stroke(20, M, 76, M), kWhite);
       }},
      {"heart", [](Canvas& c) {
         c.Fill(Union(Union(CircleShape(34, 38, 18), CircleShape(62, 38, 18)), PolygonShape({{17, 44}, {79, 44}, {M, 80}})), kWhite);
       }},
      {"door", [](Canvas& c) {  // quit
         // The inner cut runs to the same y 84 as the frame, leaving a door frame without a bottom
         // bar.
         c.Fill(Subtract(RoundRectShape(22, 12, 62, 84, 4), RoundRectShape(30, 20, 54, 84, 2)), kWhite);
         c.Fill(Stroke(46, M, 82, M), kWhite);
         c.Fill(PolygonShape({{86, M}, {70, 34}, {70, 62}}), kWhite);
       }},
  };
  return glyphs;
}

}  // namespace

Canvas DrawKitCorner() {
  Canvas c(kKitCornerSize, kKitCornerSize);
  const float s = kKitCornerSize;
  // With y pointing down, (0, s) is the bottom-left corner, and the canvas edges trim the disk to
  // its upper-right quarter.
  c.Fill(CircleShape(0, s, s), kWhite);
  return c;
}

Canvas DrawKitGloss() {
  Canvas c(kKitGlossWidth, kKitGlossHeight);
  // The strip is inset by 2, so it is 60 tall, and its corner radius of 32 - 2 = 30 is half of
  // that: the ends become full half circles.
  const float w = kKitGlossWidth, h = kKitGlossHeight;
  // Brightest along the top, fading towards the middle of the face; rounded ends.
  c.Fill(RoundRectShape(2, 2, w - 2, h - 2, h * 0.5f - 2), Linear(0, 0, Hex(0xffffff, 1.0f), 0, h, Hex(0xffffff, 0.35f)));
  return c;
}

const std::vector<std::string>& KitIconNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const auto& [name, glyph] : Glyphs()) out.push_back(name);
    return out;
  }();
  return names;
}

Canvas DrawKitIcon(const std::string& name) {
  Canvas c(kKitIconSize, kKitIconSize);
  const auto found = Glyphs().find(name);
  // An unknown name is not an error: the canvas comes back fully transparent.
  if (found != Glyphs().end()) found->second(c);
  return c;
}

std::vector<SpriteJob> KitSprites() {
  std::vector<SpriteJob> jobs;
  jobs.push_back({"kit_corner", "kit", [] { return DrawKitCorner(); }});
  jobs.push_back({"kit_gloss", "kit", [] { return DrawKitGloss(); }});
  // Each job captures its own copy of the name, so it can run long after this loop has ended.
  for (const std::string& name : KitIconNames())
    jobs.push_back({"kit_icon_" + name, "kit_icon", [name] { return DrawKitIcon(name); }});
  return jobs;
}

}  // namespace artgen
