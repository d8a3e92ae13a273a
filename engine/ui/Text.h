#pragma once

#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextRun.h"

namespace engine {

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

// One line of laid-out text.
struct TextLine {
  std::vector<TextRun> runs;
  float width = 0.0f;
  float height = 0.0f;
};

// A UI text: a string with rich-text tags, a font size, colour, alignment and wrapping. Widths come from the
// world's TextMeasurer, so the headless backend and the window agree on what fits.
class Text : public Graphic {
 public:
  [[nodiscard]] const std::string& text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  [[nodiscard]] float fontSize() const { return fontSize_; }
  void SetFontSize(float size) { fontSize_ = size; }
  [[nodiscard]] const std::string& font() const { return font_; }  // empty: the backend's default face
  void SetFont(std::string name) { font_ = std::move(name); }
  [[nodiscard]] TextAnchor alignment() const { return alignment_; }
  void SetAlignment(TextAnchor a) { alignment_ = a; }
  [[nodiscard]] HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
  void SetHorizontalOverflow(HorizontalWrapMode m) { horizontalOverflow_ = m; }
  [[nodiscard]] VerticalWrapMode verticalOverflow() const { return verticalOverflow_; }
  void SetVerticalOverflow(VerticalWrapMode m) { verticalOverflow_ = m; }
  [[nodiscard]] bool richText() const { return richText_; }
  void SetRichText(bool value) { richText_ = value; }
  [[nodiscard]] float lineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float value) { lineSpacing_ = value; }

  // The string cut into runs of one size and colour (tags applied when rich text is on).
  [[nodiscard]] std::vector<TextRun> Runs() const;
  // What a reader sees, without the tags that took effect.
  [[nodiscard]] std::string PlainText() const;
  // The lines as drawn: broken at line feeds, and between words where they would pass the rectangle's width
  // when wrapping (a word wider than the rectangle gets a line of its own). Under vertical truncation, only the
  // lines that fit the rectangle's height (at least the first).
  [[nodiscard]] std::vector<TextLine> Lines() const;
  // The same for a known rectangle (the draw list has it at hand).
  [[nodiscard]] std::vector<TextLine> LinesIn(const Rect& rect) const;
  // Width of the widest line without wrapping: how wide the text renders.
  [[nodiscard]] float PreferredWidth() const;
  // Height of the lines as wrapped in the current rectangle.
  [[nodiscard]] float PreferredHeight() const;

 private:
  [[nodiscard]] const std::vector<TextLine>& Layout(float maxWidth) const;
  [[nodiscard]] std::vector<TextLine> LayoutNow(float maxWidth) const;

  // What was laid out last, for the same inputs: texts are drawn every frame and change rarely.
  struct LayoutKey {
    std::string text;
    std::string font;
    float fontSize = 0.0f;
    Color color{};
    bool richText = true;
    float lineSpacing = 0.0f;
    float maxWidth = 0.0f;
    unsigned measurer = 0;
    bool operator==(const LayoutKey&) const = default;
  };
  struct CachedLayout {
    bool valid = false;
    LayoutKey key;
    std::vector<TextLine> lines;
  };
  mutable CachedLayout wrapped_;    // at the rectangle's width
  mutable CachedLayout unwrapped_;  // on one line per line feed, for the rendered width

  std::string text_;
  std::string font_;
  float fontSize_ = 14.0f;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
  bool richText_ = true;
  float lineSpacing_ = 1.0f;
};

}  // namespace engine
