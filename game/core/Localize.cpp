/*
 * Forwards both functions to the engine's current localization service and keeps no state here.
 */
#include "game/core/Localize.h"

#include "engine/services/Localization.h"

std::string Localize(const std::string& term) { return engine::Localization::Current().Translate(term); }

std::string CurrentLanguageCode() { return engine::Localization::Current().CurrentLanguageCode(); }
