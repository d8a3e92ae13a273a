#pragma once

#include <string>

#include "game/core/CSingleton.h"

// The on-screen keyboard service every text field goes through: one keyboard at a time; what was typed arrives
// later on the bus as CEventPlayer_WaitForKeyboardInput (empty when the player cancelled).
class TouchKeyboardManager final : public CSingleton<TouchKeyboardManager> {
 public:
  struct Statics {
    std::string inputText;
    int m_MaxLength = 1000;
    bool m_IsWaitingInput = false;
    bool m_DoSpecialCharacterCheck = true;
  };
  static Statics& S();

  // Opens the keyboard with a start text; false (and nothing happens) when one is already waiting or the device
  // has none. maxLength 0 means 1000 letters; isHidden types a secret. With the check on, "_", "," and "`"
  // arrive as spaces.
  static bool StartInput(const std::string& startText, int maxLength, bool isHidden, bool doSpecialCharacterCheck);
  // Forgets the keyboard without an answer.
  static void CancelInput();
  // The text as it arrives: cut to the length, special characters replaced when asked.
  static std::string Finish(std::string text, int maxLength, bool doSpecialCharacterCheck);

 protected:
  void Update() override;
};
