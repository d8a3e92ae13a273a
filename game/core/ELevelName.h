#pragma once

#include <string>

// The game's scenes; the one scene is "Start".
enum class ELevelName : int { Start = 0 };

inline std::string LevelNameText(ELevelName level) {
  switch (level) {
    case ELevelName::Start:
      return "Start";
  }
  return "Start";
}
