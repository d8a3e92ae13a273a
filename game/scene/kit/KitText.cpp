/*
 * Creates styled texts and keeps each one at the largest font size that fits its box. MakeText
 * puts an engine Text and a KitText on one object, and SetTerm or SetPlain then supplies the words
 * and runs Refresh. Refresh translates if needed, searches for the size using Fits, and records
 * the text, rectangle and measurer generation it worked with. Update compares those records with
 * the current state and calls Refresh again when something differs.
 */
#include "game/scene/kit/KitText.h"

#include <algorithm>

#include "engine/services/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMeasurer.h"
#include "game/scene/kit/KitColors.h"
#include "game/scene/kit/KitLayout.h"

namespace kit {

namespace {

// The full size is where fitting starts and minSize is its floor. singleLine picks both the
// overflow mode and the test used by Fits.
struct StyleLook {
  float size;
  float minSize;
  bool bold;
  engine::Color color;
  bool singleLine;
};

StyleLook LookOf(TextStyle style) {
  switch (style) {
    case TextStyle::Title:
      return {64, 34, true, color::kOnColor, true};
    case TextStyle::Heading:
      return {46, 28, true, color::kInk, true};
    case TextStyle::Body:
      return {38, 24, false, color::kInk, false};
    case TextStyle::Caption:
      return {30, 22, false, color::kInkSoft, false};
    case TextStyle::Number:
      return {44, 26, true, color::kOnColor, true};
    case TextStyle::Button:
      return {44, 24, true, color::kOnColor, true};
  }
  return {38, 24, false, color::kInk, false};
}

}  // namespace

// Requires a Text on the same object; the pointer is dereferenced without a check.
engine::Text& KitText::TextOf() const { return *gameObject().GetComponent<engine::Text>(); }

void KitText::SetTerm(std::string term) {
  m_Term = std::move(term);
  m_IsLocalized = true;
  m_ShownLanguage.clear();
  Refresh();
}

void KitText::SetPlain(std::string text) {
  m_Term.clear();
  m_IsLocalized = false;
  TextOf().SetText(std::move(text));
  Refresh();
}

// Measures at the font size set at the moment, which is why Refresh sets a size before each call.
// Half a unit of slack keeps rounding in the measurements from rejecting a text that fills its box
// exactly. Without a rectangle there is nothing to exceed, so the answer is true.
bool KitText::Fits() const {
  const engine::Text& text = TextOf();
  const auto* rt = text.rectTransform();
  if (rt == nullptr) return true;
  const engine::Rect rect = rt->rect();
  if (m_SingleLine) return text.PreferredWidth() <= rect.width + 0.5f && text.PreferredHeight() <= rect.height + 0.5f;
  if (text.PreferredHeight() > rect.height + 0.5f) return false;
  for (const engine::TextLine& line : text.LinesIn(rect))
    if (line.width > rect.width + 0.5f) return false;  // a single word wider than the box
  return true;
}

// While the text is localized this writes the translation again, so words set directly on the Text
// survive only once Update has noticed them and cleared m_IsLocalized.
void KitText::Refresh() {
  engine::Text& text = TextOf();
  engine::Localization& localization = engine::Localization::Of(world());
  if (m_IsLocalized) {
    text.SetText(localization.Translate(m_Term));
    m_ShownLanguage = localization.CurrentLanguageCode();
  }
  // Largest size that fits, by halving the gap: texts change rarely, so this runs rarely.
  float lo = m_MinFontSize;
  // lo moves only to sizes that fit and hi only to sizes that don't. Take a Title (34 to 64) whose
  // largest fitting size is 51: 49 fits, 56.5 and 52.75 don't, 50.875 fits, 51.8125 and about
  // 51.34 don't. The gap is then under 0.5 and the text is drawn at 50. If no tried size fits, lo
  // is still the minimum, which is used even though the text overflows.
  float hi = m_MaxFontSize;
  text.SetFontSize(hi);
  if (!Fits()) {
    for (int i = 0; i < 7 && hi - lo > 0.5f; ++i) {
      const float mid = (lo + hi) * 0.5f;
      text.SetFontSize(mid);
      if (Fits()) lo = mid;
      else hi = mid;
    }
    text.SetFontSize(std::floor(lo));
  }
  const auto* rt = text.rectTransform();
  const engine::Rect rect = rt != nullptr ? rt->rect() : engine::Rect{};
  // Stored even when nothing had to shrink; otherwise Update would find a difference and refit on
  // every call.
  m_FittedText = text.text();
  m_FittedWidth = rect.width;
  m_FittedHeight = rect.height;
  m_FittedMeasurer = engine::TextMeasurer::Generation(world());
}

// A language change is handled first and returns early, since Refresh has by then replaced the
// text and all the records compared below.
void KitText::Update() {
  const engine::Text& text = TextOf();
  if (m_IsLocalized && m_ShownLanguage != engine::Localization::Of(world()).CurrentLanguageCode()) {
    Refresh();
    return;
  }
  const auto* rt = text.rectTransform();
  const engine::Rect rect = rt != nullptr ? rt->rect() : engine::Rect{};
  // A screen that writes the text itself takes it over: from then on it is shown as written, not translated.
  if (text.text() != m_FittedText) m_IsLocalized = false;
  if (text.text() != m_FittedText || rect.width != m_FittedWidth || rect.height != m_FittedHeight ||
      engine::TextMeasurer::Generation(world()) != m_FittedMeasurer)
    Refresh();
}

void ApplyStyle(engine::Text& text, TextStyle style) {
  const StyleLook look = LookOf(style);
  text.SetFontSize(look.size);
  text.SetFont(look.bold ? "Bold" : "");
  text.SetColor(look.color);
  text.SetRaycastTarget(false);
  // Single-line styles must not wrap, because shrinking the font is how they are made to fit.
  text.SetHorizontalOverflow(look.singleLine ? engine::HorizontalWrapMode::Overflow : engine::HorizontalWrapMode::Wrap);
  text.SetVerticalOverflow(engine::VerticalWrapMode::Overflow);
}

static engine::Text& MakeText(engine::GameObject& parent, const std::string& name, TextStyle style,
                              engine::TextAnchor alignment, float inset) {
  engine::GameObject& object = Node(parent, name);
  Fill(object, inset);
  auto& text = object.AddComponent<engine::Text>();
  ApplyStyle(text, style);
  text.SetAlignment(alignment);
  auto& fit = object.AddComponent<KitText>();
  const StyleLook look = LookOf(style);
  // The limits must be in place before AddText or AddPlainText sets the words, because that fits
  // at once and would otherwise use KitText's default sizes and single-line rule.
  fit.m_MaxFontSize = look.size;
  fit.m_MinFontSize = look.minSize;
  fit.m_SingleLine = look.singleLine;
  return text;
}

engine::Text& AddText(engine::GameObject& parent, const std::string& name, const std::string& term, TextStyle style,
                      engine::TextAnchor alignment, float inset) {
  engine::Text& text = MakeText(parent, name, style, alignment, inset);
  text.gameObject().GetComponent<KitText>()->SetTerm(term);
  return text;
}

engine::Text& AddPlainText(engine::GameObject& parent, const std::string& name, const std::string& plain,
                           TextStyle style, engine::TextAnchor alignment, float inset) {
  engine::Text& text = MakeText(parent, name, style, alignment, inset);
  text.gameObject().GetComponent<KitText>()->SetPlain(plain);
  return text;
}

void SetTerm(engine::Text& text, const std::string& term) {
  // A Text without a KitText is translated just this once; it does not follow later language
  // changes and its font size stays as it was.
  if (auto* fit = text.gameObject().GetComponent<KitText>()) fit->SetTerm(term);
  else text.SetText(engine::Localization::Of(text.world()).Translate(term));
}

void SetPlain(engine::Text& text, const std::string& plain) {
  if (auto* fit = text.gameObject().GetComponent<KitText>()) fit->SetPlain(plain);
  else text.SetText(plain);
}

}  // namespace kit
