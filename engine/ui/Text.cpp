/*
 * Breaks a text into lines and measures them. Runs gives the styled stretches, Split cuts them
 * into words, spaces and line feeds, and LayoutNow packs those into lines no wider than a limit.
 * Layout stands in front of LayoutNow with a cache keyed by the inputs, so setters need not
 * invalidate anything. Lines, LinesIn and the preferred sizes all go through Layout, with an
 * infinite limit when nothing should wrap.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextMeasurer.h"

namespace engine {

namespace {

// A word, a stretch of spaces (empty where a line may break between characters), or a line feed; each piece
// keeps one style.
struct Piece {
  TextRun run;
  enum Kind { Word, Space, Break } kind = Word;
};

// Scripts written without spaces between words may break between any two characters: Thai, the CJK blocks,
// kana and full-width forms.
bool BreaksAnywhere(char32_t cp) {
  return (cp >= 0x0E00 && cp <= 0x0E7F) || (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
         (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0x20000 && cp <= 0x2FFFF);
}

// Marks drawn on the character before them, never to be cut from it.
bool IsCombining(char32_t cp) {
  return (cp >= 0x0300 && cp <= 0x036F) || cp == 0x0E31 || (cp >= 0x0E34 && cp <= 0x0E3A) ||
         (cp >= 0x0E47 && cp <= 0x0E4E);
}

// The code point starting at s[i] and its length in bytes; a malformed byte stands for itself.
std::pair<char32_t, size_t> DecodeAt(const std::string& s, size_t i) {
  const auto b = static_cast<unsigned char>(s[i]);
  // The lead byte tells the length. For the bytes E0 B8 81 it is 3, the mask below is 0x0F, and
  // the two following bytes add six bits each, giving U+0E01.
  const size_t len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 1;
  // A sequence cut short by the end of the string counts as one byte. The length is at least 1 in
  // every case, so loops over the text always advance.
  if (len == 1 || i + len > s.size()) return {b, 1};
  char32_t cp = b & (0xFF >> (len + 1));
  for (size_t k = 1; k < len; ++k) {
    const auto c = static_cast<unsigned char>(s[i + k]);
    if ((c & 0xC0) != 0x80) return {b, 1};
    cp = (cp << 6) | (c & 0x3F);
  }
  return {cp, len};
}

// Consecutive Word pieces have no break between them and are kept on one line by LayoutNow, even
// when their styles differ. A line may wrap only where a Space piece stands.
std::vector<Piece> Split(const std::vector<TextRun>& runs) {
  std::vector<Piece> pieces;
  auto push = [&](const TextRun& run, size_t from, size_t to, Piece::Kind kind) {
    pieces.push_back(Piece{TextRun{run.text.substr(from, to - from), run.size, run.color}, kind});
  };
  auto breakOpportunity = [&](const TextRun& run) {
    // After a Space or a Break, or at the very start, a line can already break, so no extra piece
    // is needed.
    if (!pieces.empty() && pieces.back().kind == Piece::Word)
      pieces.push_back(Piece{TextRun{"", run.size, run.color}, Piece::Space});
  };
  for (const TextRun& run : runs) {
    size_t i = 0;
    while (i < run.text.size()) {
      const char c = run.text[i];
      if (c == '\n') {
        push(run, i, i + 1, Piece::Break);
        ++i;
      } else if (c == ' ') {
        size_t j = i + 1;
        while (j < run.text.size() && run.text[j] == ' ') ++j;
        push(run, i, j, Piece::Space);
        i = j;
      } else {
        size_t j = i;
        while (j < run.text.size() && run.text[j] != ' ' && run.text[j] != '\n') {
          const auto [cp, len] = DecodeAt(run.text, j);
          if (BreaksAnywhere(cp)) break;
          j += len;
        }
        // Ordinary text ahead of a break-anywhere character goes out first; the next pass then
        // starts on that character with j == i and falls through to the code below.
        if (j > i) {
          push(run, i, j, Piece::Word);
          i = j;
          continue;
        }
        // Takes one character together with the combining marks after it, so a wrap cannot part
        // them.
        size_t end = i + DecodeAt(run.text, i).second;
        while (end < run.text.size()) {
          const auto [next, len] = DecodeAt(run.text, end);
          if (!IsCombining(next)) break;
          end += len;
        }
        breakOpportunity(run);
        push(run, i, end, Piece::Word);
        // Lets whatever follows start a new line, be it another such character or an ordinary
        // word.
        pieces.push_back(Piece{TextRun{"", run.size, run.color}, Piece::Space});
        i = end;
      }
    }
  }
  return pieces;
}

void AppendRun(TextLine& line, const TextRun& run, float width) {
  // Empty break opportunities end here, leaving neither a run nor width on the line.
  if (run.text.empty()) return;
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
  // Alignment and vertical overflow are absent because LayoutNow does not read them; the
  // horizontal mode shows up through maxWidth.
  LayoutKey key{text_, font_, fontSize_, color(), richText_, lineSpacing_, maxWidth, TextMeasurer::Generation(world)};
  // Two slots keep a request for the unwrapped width from evicting the wrapped lines, and the
  // other way round. The returned reference shows new content once the same slot is laid out
  // again.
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
  // Starting with one line means an empty text still has a line, with the height of the font size.
  std::vector<TextLine> lines(1);
  const auto pieces = Split(Runs());
  // Holds pointers into pieces, which must not change while the loop runs.
  std::vector<std::pair<const TextRun*, float>> pendingSpaces;  // dropped only where a line wraps
  size_t i = 0;
  while (i < pieces.size()) {
    const Piece& p = pieces[i];
    if (p.kind == Piece::Break) {
      for (const auto& [run, w] : pendingSpaces) AppendRun(lines.back(), *run, w);  // spaces end their line
      lines.emplace_back();
      pendingSpaces.clear();
      ++i;
      continue;
    }
    if (p.kind == Piece::Space) {
      pendingSpaces.emplace_back(&p.run, measure.WidthIn(p.run.text, p.run.size, font_));
      ++i;
      continue;
    }
    // A word may span several styled pieces.
    size_t end = i;
    float wordWidth = 0.0f;
    while (end < pieces.size() && pieces[end].kind == Piece::Word) {
      wordWidth += measure.WidthIn(pieces[end].run.text, pieces[end].run.size, font_);
      ++end;
    }
    float spaceWidth = 0.0f;
    for (const auto& s : pendingSpaces) spaceWidth += s.second;
    TextLine* line = &lines.back();
    // With a limit of 100, a line at 60, a space of 5 and a word of 40 make 105, so the word moves
    // down and the space is dropped. An empty line takes any word, however wide, which avoids
    // adding blank lines ahead of it.
    if (!line->runs.empty() && line->width + spaceWidth + wordWidth > maxWidth) {
      lines.emplace_back();
      // Fetched again because emplace_back may have moved the lines in memory.
      line = &lines.back();
    } else {
      for (const auto& [run, w] : pendingSpaces) AppendRun(*line, *run, w);
    }
    pendingSpaces.clear();
    for (size_t k = i; k < end; ++k)
      AppendRun(*line, pieces[k].run, measure.WidthIn(pieces[k].run.text, pieces[k].run.size, font_));
    i = end;
  }
  for (const auto& [run, w] : pendingSpaces) AppendRun(lines.back(), *run, w);  // trailing spaces still draw
  for (TextLine& line : lines) {
    // A line is as tall as its largest run, even when that is below the font size; only a line
    // without runs falls back to the font size.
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
  // This is a copy, so the truncation below leaves the cached lines whole.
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

// Adds up all the wrapped lines before any truncation, so the result can exceed the rectangle's
// height. Without a RectTransform nothing wraps.
float Text::PreferredHeight() const {
  const auto* rt = gameObject().GetComponent<RectTransform>();
  const bool wrap = horizontalOverflow_ == HorizontalWrapMode::Wrap && rt != nullptr;
  float height = 0.0f;
  for (const TextLine& line : Layout(wrap ? rt->rect().width : std::numeric_limits<float>::infinity()))
    height += line.height;
  return height;
}

}  // namespace engine
