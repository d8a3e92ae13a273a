#include "game/core/Localize.h"

std::string Localize(const std::string& term) { return term; }
