#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextMeasurer.h"

namespace engine {

namespace {

// A word, the spaces before it, or a line feed, cut so that each piece keeps one style.
struct Piece {
  TextRun run;
  enum Kind { Word, Space, Break } kind = Word;
};

std::vector<Piece> Split(const std::vector<TextRun>& runs) {
  std::vector<Piece> pieces;
  for (const TextRun& run : runs) {
    size_t i = 0;
    while (i < run.text.size()) {
      const char c = run.text[i];
      Piece::Kind kind = c == '\n' ? Piece::Break : c == ' ' ? Piece::Space : Piece::Word;
      size_t j = i + 1;
      if (kind != Piece::Break)
        while (j < run.text.size() && run.text[j] != '\n' && (run.text[j] == ' ') == (kind == Piece::Space)) ++j;
      pieces.push_back(Piece{TextRun{run.text.substr(i, j - i), run.size, run.color}, kind});
      i = j;
    }
  }
  return pieces;
}

void AppendRun(TextLine& line, const TextRun& run, float width) {
  if (!line.runs.empty() && line.runs.back().size == run.size && line.runs.back().color == run.color)
    line.runs.back().text += run.text;
  else
    line.runs.push_back(run);
  line.width += width;
}

}  // namespace

std::vector<TextRun> Text::Runs() const {
  if (richText_) return RichText::Parse(text_, fontSize_, color());
  if (text_.empty()) return {};
  return {TextRun{text_, fontSize_, color()}};
}

std::string Text::PlainText() const {
  std::string out;
  for (const TextRun& r : Runs()) out += r.text;
  return out;
}

const std::vector<TextLine>& Text::Layout(float maxWidth) const {
  World& world = gameObject().world();
  LayoutKey key{text_, fontSize_, color(), richText_, lineSpacing_, maxWidth, TextMeasurer::Generation(world)};
  CachedLayout& cache = std::isinf(maxWidth) ? unwrapped_ : wrapped_;
  if (!cache.valid || !(cache.key == key)) {
    cache.lines = LayoutNow(maxWidth);
    cache.key = std::move(key);
    cache.valid = true;
  }
  return cache.lines;
}

std::vector<TextLine> Text::LayoutNow(float maxWidth) const {
  const TextMeasurer& measure = TextMeasurer::For(gameObject().world());
  std::vector<TextLine> lines(1);
  const auto pieces = Split(Runs());
  std::vector<std::pair<const TextRun*, float>> pendingSpaces;  // dropped if the line breaks there
  size_t i = 0;
  while (i < pieces.size()) {
    const Piece& p = pieces[i];
    if (p.kind == Piece::Break) {
      lines.emplace_back();
      pendingSpaces.clear();
      ++i;
      continue;
    }
    if (p.kind == Piece::Space) {
      pendingSpaces.emplace_back(&p.run, measure.Width(p.run.text, p.run.size));
      ++i;
      continue;
    }
    // A word may span several styled pieces.
    size_t end = i;
    float wordWidth = 0.0f;
    while (end < pieces.size() && pieces[end].kind == Piece::Word) {
      wordWidth += measure.Width(pieces[end].run.text, pieces[end].run.size);
      ++end;
    }
    float spaceWidth = 0.0f;
    for (const auto& s : pendingSpaces) spaceWidth += s.second;
    TextLine* line = &lines.back();
    if (!line->runs.empty() && line->width + spaceWidth + wordWidth > maxWidth) {
      lines.emplace_back();
      line = &lines.back();
    } else {
      for (const auto& [run, w] : pendingSpaces) AppendRun(*line, *run, w);
    }
    pendingSpaces.clear();
    for (size_t k = i; k < end; ++k)
      AppendRun(*line, pieces[k].run, measure.Width(pieces[k].run.text, pieces[k].run.size));
    i = end;
  }
  for (const auto& [run, w] : pendingSpaces) AppendRun(lines.back(), *run, w);  // trailing spaces still draw
  for (TextLine& line : lines) {
    float size = line.runs.empty() ? fontSize_ : 0.0f;
    for (const TextRun& r : line.runs) size = std::max(size, r.size);
    line.height = measure.LineHeight(size) * lineSpacing_;
  }
  return lines;
}

std::vector<TextLine> Text::Lines() const {
  const auto* rt = gameObject().GetComponent<RectTransform>();
  if (rt == nullptr) return Layout(std::numeric_limits<float>::infinity());
  return LinesIn(rt->rect());
}

std::vector<TextLine> Text::LinesIn(const Rect& rect) const {
  const bool wrap = horizontalOverflow_ == HorizontalWrapMode::Wrap;
  std::vector<TextLine> lines = Layout(wrap ? rect.width : std::numeric_limits<float>::infinity());
  if (verticalOverflow_ == VerticalWrapMode::Truncate) {
    float used = 0.0f;
    size_t keep = 0;
    while (keep < lines.size() && (keep == 0 || used + lines[keep].height <= rect.height)) used += lines[keep++].height;
    lines.resize(keep);
  }
  return lines;
}

float Text::PreferredWidth() const {
  float widest = 0.0f;
  for (const TextLine& line : Layout(std::numeric_limits<float>::infinity())) widest = std::max(widest, line.width);
  return widest;
}

float Text::PreferredHeight() const {
  const auto* rt = gameObject().GetComponent<RectTransform>();
  const bool wrap = horizontalOverflow_ == HorizontalWrapMode::Wrap && rt != nullptr;
  float height = 0.0f;
  for (const TextLine& line : Layout(wrap ? rt->rect().width : std::numeric_limits<float>::infinity()))
    height += line.height;
  return height;
}

}  // namespace engine
