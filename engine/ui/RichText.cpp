/*
 * Turns tagged text into runs of one size and colour in three passes. Tokenize cuts the source
 * into literal stretches and well-formed tags, Match marks the tags that pair up, and Parse walks
 * the tokens with a stack of styles, giving each piece of text the style on top. Tokens are views
 * into the source, which must outlive them, while the runs own copies. Strip goes through the same
 * passes, so both agree on which tags take effect.
 */
#include "engine/ui/RichText.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>

namespace engine {

namespace {

enum class TagName { Size, Color };

constexpr size_t kMaxTagLength = 64;  // "color=\"#RRGGBBAA\"" and the like fit many times over

struct Token {
  enum Kind { Literal, Open, Close } kind = Literal;
  std::string_view raw;  // the characters as written
  TagName name = TagName::Size;
  float sizeValue = 0.0f;
  bool sizePercent = false;
  Color color{};
  // Set by Match; a tag still false when Parse reaches it is put out as its raw characters.
  bool matched = false;
};

std::string Lower(std::string_view s) {
  std::string out(s);
  // The cast to unsigned char matters: std::tolower is undefined for the negative values a plain
  // char can give for non-ASCII bytes.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string_view Unquote(std::string_view v) {
  // The length check keeps a single quote character from counting as both its own opening and
  // closing quote.
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
    return v.substr(1, v.size() - 2);
  return v;
}

// Gives the number and whether it is a percentage: "70%" becomes {70, true}, "40px" and "40"
// become {40, false}.
std::optional<std::pair<float, bool>> ParseSize(std::string_view v) {
  v = Unquote(v);
  bool percent = false;
  if (v.ends_with('%')) {
    percent = true;
    v.remove_suffix(1);
  } else if (v.size() > 2 && Lower(v.substr(v.size() - 2)) == "px") {
    v.remove_suffix(2);
  }
  if (v.empty()) return std::nullopt;
  float value = 0.0f;
  const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), value);
  // The whole string must be consumed, so "40em" fails. std::from_chars also reads "inf" and
  // "nan", hence the finite check.
  if (ec != std::errc() || end != v.data() + v.size() || !std::isfinite(value) || value < 0.0f) return std::nullopt;
  return std::make_pair(value, percent);
}

// A tag body (between '<' and '>'), or nothing when it is not one of ours.
std::optional<Token> ParseTag(std::string_view body) {
  Token t;
  if (!body.empty() && body.front() == '/') {
    const std::string name = Lower(body.substr(1));
    if (name != "size" && name != "color") return std::nullopt;
    t.kind = Token::Close;
    t.name = name == "size" ? TagName::Size : TagName::Color;
    return t;
  }
  // Nothing is trimmed around the '=', so "size = 40" yields the name "size " and is refused.
  const auto eq = body.find('=');
  if (eq == std::string_view::npos) return std::nullopt;
  const std::string name = Lower(body.substr(0, eq));
  const std::string_view value = body.substr(eq + 1);
  t.kind = Token::Open;
  if (name == "size") {
    const auto size = ParseSize(value);
    if (!size) return std::nullopt;
    t.name = TagName::Size;
    t.sizeValue = size->first;
    t.sizePercent = size->second;
    return t;
  }
  if (name == "color") {
    const auto colour = Color::Parse(Unquote(value));
    if (!colour) return std::nullopt;
    t.name = TagName::Color;
    t.color = *colour;
    return t;
  }
  return std::nullopt;
}

std::vector<Token> Tokenize(std::string_view s) {
  std::vector<Token> tokens;
  size_t literalStart = 0;
  // Puts out the text waiting since the last accepted tag; two tags side by side leave none, and
  // no empty token is made.
  auto flushLiteral = [&](size_t end) {
    if (end > literalStart) tokens.push_back(Token{Token::Literal, s.substr(literalStart, end - literalStart)});
  };
  size_t i = 0;
  while (i < s.size()) {
    if (s[i] != '<') {
      ++i;
      continue;
    }
    // Our tags are short, so only a bounded stretch is searched: text full of '<' stays linear.
    const std::string_view window = s.substr(i + 1, kMaxTagLength);
    const size_t closeAt = window.find('>');
    const size_t openAt = window.find('<');
    // A '<' that comes before the next '>' means the current one cannot open a tag: in
    // "a<b<size=40>" only the second is tried.
    if (closeAt == std::string_view::npos || (openAt != std::string_view::npos && openAt < closeAt)) {
      ++i;  // a lone '<' is just a character
      continue;
    }
    const size_t close = i + 1 + closeAt;
    // For "<size=40>" at i = 0, closeAt is 7 and close is 8, so the body is the 7 characters
    // "size=40" and raw is all 9.
    auto tag = ParseTag(s.substr(i + 1, close - i - 1));
    if (!tag) {
      // Only the '<' is stepped over and literalStart stays put, so the refused tag becomes part
      // of the surrounding literal.
      ++i;
      continue;
    }
    flushLiteral(i);
    tag->raw = s.substr(i, close - i + 1);
    tokens.push_back(*tag);
    i = close + 1;
    literalStart = i;
  }
  flushLiteral(s.size());
  return tokens;
}

// Pairs each close with the nearest open of the same name; opens left inside such a pair unclosed stay literal.
void Match(std::vector<Token>& tokens) {
  // Indices of the opens that can still be closed, innermost last.
  std::vector<size_t> open;
  for (size_t i = 0; i < tokens.size(); ++i) {
    Token& t = tokens[i];
    if (t.kind == Token::Open) {
      open.push_back(i);
    } else if (t.kind == Token::Close) {
      for (size_t k = open.size(); k-- > 0;) {
        if (tokens[open[k]].name != t.name) continue;
        tokens[open[k]].matched = true;
        t.matched = true;
        // Drops the paired open and those above it, which keeps matched pairs properly nested. In
        // "<size=40><color=red>x</size></color>" the size pair matches, while both colour tags
        // stay literal.
        open.resize(k);
        break;
      }
    }
  }
}

}  // namespace

std::vector<TextRun> RichText::Parse(std::string_view source, float baseSize, Color baseColor) {
  auto tokens = Tokenize(source);
  Match(tokens);
  struct Style {
    float size;
    Color color;
  };
  // The base style sits at the bottom and is never popped, so back() is always valid.
  std::vector<Style> styles{{baseSize, baseColor}};
  std::vector<TextRun> runs;
  auto append = [&](std::string_view text) {
    if (text.empty()) return;
    const Style& s = styles.back();
    if (!runs.empty() && runs.back().size == s.size && runs.back().color == s.color)
      runs.back().text += text;
    else
      runs.push_back(TextRun{std::string(text), s.size, s.color});
  };
  for (const Token& t : tokens) {
    if (t.kind == Token::Literal || !t.matched) {
      append(t.raw);
    } else if (t.kind == Token::Open) {
      // Starts from the enclosing style, so a tag changes one property and keeps the other.
      // Percentages compound: with a base of 20, "50%" inside "50%" gives 5.
      Style next = styles.back();
      if (t.name == TagName::Size)
        next.size = t.sizePercent ? next.size * t.sizeValue / 100.0f : t.sizeValue;
      else
        next.color = t.color;
      styles.push_back(next);
    } else if (styles.size() > 1) {
      styles.pop_back();
    }
  }
  return runs;
}

std::string RichText::Strip(std::string_view source) {
  std::string out;
  // Size and colour are placeholders here, since only the text of the runs is read.
  for (const TextRun& run : Parse(source, 1.0f, Color{})) out += run.text;
  return out;
}

}  // namespace engine
