/*
 * Judges shop names by content and by length in letters, for both typed text and whole stored
 * names.
 */
#include "game/online/PlayerNameRules.h"

#include "engine/core/Utf8.h"

bool PlayerNameRules::IsBlank(const std::string& text) {
  // Empty text also counts as blank, as the search finds nothing.
  return text.find_first_not_of(" \t\r\n\v\f") == std::string::npos;
}

size_t PlayerNameRules::LetterCount(const std::string& text) { return engine::Utf8Length(text); }

bool PlayerNameRules::IsValidName(const std::optional<std::string>& name) {
  if (!name || name->empty() || *name == "PlayerName" || IsBlank(*name)) return false;
  return LetterCount(*name) > 2;
}

std::string PlayerNameRules::InputError(const std::string& typed) {
  if (IsBlank(typed)) return kEmpty;
  if (LetterCount(typed) <= 2) return kTooShort;
  return "";
}
