#pragma once

#include <string>

// The current language's text for a term (English, then the term itself, when it has none).
std::string Localize(const std::string& term);
// The code of the language the game shows ("en", "fr", ...).
std::string CurrentLanguageCode();
