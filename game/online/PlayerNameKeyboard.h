#pragma once

#include <string>

// The name fields' keyboard input: opens the device keyboard with a start text and, once the player is done,
// queues CEventPlayer_WaitForKeyboardInput with what was typed ("" when cancelled). With the special-character
// check, "_", "," and "`" become spaces.
class PlayerNameKeyboard {
 public:
  // False when a keyboard is already waiting or the device has none.
  static bool StartInput(const std::string& startText, int maxLength, bool isHidden, bool doSpecialCharacterCheck);
};
