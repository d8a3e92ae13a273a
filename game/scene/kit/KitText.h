#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/TextAnchor.h"

namespace engine {
class Text;
}

namespace kit {

// The text styles of the game: size (the largest it is drawn at), weight and colour.
enum class TextStyle {
  Title,    // a panel's or page's title, on a coloured bar
  Heading,  // a section inside a panel
  Body,     // running text on a panel, wraps
  Caption,  // small print: versions, hints
  Number,   // amounts and counters
  Button,   // a button's label
};

// A text that stays readable: it shows a term in the player's language (again after every language change), and
// shrinks its font, never below the style's smallest size, until every line fits its rectangle — so no language
// cuts it off or lets it run over. A plain text (a name, a number) is shown as it is, and fitted the same way.
class KitText final : public engine::Component {
 public:
  void SetTerm(std::string term);        // translated
  void SetPlain(std::string text);       // shown as it is
  [[nodiscard]] const std::string& term() const { return m_Term; }
  [[nodiscard]] bool IsLocalized() const { return m_IsLocalized; }
  // Fits the font now (it also refits by itself whenever the text, its rectangle or the language changes).
  void Refresh();
  // Whether the text as laid out now fits its rectangle.
  [[nodiscard]] bool Fits() const;

  float m_MaxFontSize = 40.0f;
  float m_MinFontSize = 22.0f;
  bool m_SingleLine = true;

 protected:
  void Update() override;

 private:
  engine::Text& TextOf() const;

  std::string m_Term;
  bool m_IsLocalized = false;
  std::string m_ShownLanguage;
  std::string m_FittedText;
  float m_FittedWidth = -1.0f;
  float m_FittedHeight = -1.0f;
  unsigned m_FittedMeasurer = 0;
};

// A text filling `parent` (inset by `inset`) showing a term in the given style.
engine::Text& AddText(engine::GameObject& parent, const std::string& name, const std::string& term, TextStyle style,
                      engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter, float inset = 0.0f);
// The same for a text shown as it is.
engine::Text& AddPlainText(engine::GameObject& parent, const std::string& name, const std::string& text,
                           TextStyle style, engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter,
                           float inset = 0.0f);
// Changes what a kit text shows (a term, or a plain text); it refits at once.
void SetTerm(engine::Text& text, const std::string& term);
void SetPlain(engine::Text& text, const std::string& plain);
// Gives a text the look of a style (size, weight, colour) without the fitting.
void ApplyStyle(engine::Text& text, TextStyle style);

}  // namespace kit
