/*
 * Lends the device keyboard to one text field at a time and sends the result over the event bus.
 * StartInput records the rules and opens the keyboard, Update then watches it each frame, and a
 * finished or cancelled entry queues one event and frees the keyboard for the next field. The
 * state lives in a per-world Statics, reached through S, which the static methods and the frame
 * loop share.
 */
#include "game/screens/TouchKeyboardManager.h"

#include "engine/core/Utf8.h"
#include "engine/core/World.h"
#include "engine/services/Keyboard.h"
#include "game/core/CEventManager.h"
#include "game/core/events/InputEvents.h"

TouchKeyboardManager::Statics& TouchKeyboardManager::S() { return engine::WorldStatic<Statics>(); }

namespace {

// At most `letters` letters of a UTF-8 text: a letter is never cut in half.
std::string CutToLetters(const std::string& text, int letters) {
  // Counts only bytes that start a letter and cuts before the one that goes over. "aéb" cut to 2
  // stops at byte 3, past both bytes of "é", and gives "aé".
  size_t count = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (engine::IsUtf8Continuation(text[i])) continue;
    if (count == static_cast<size_t>(letters)) return text.substr(0, i);
    ++count;
  }
  return text;
}

}  // namespace

bool TouchKeyboardManager::StartInput(const std::string& startText, int maxLength, bool isHidden,
                                      bool doSpecialCharacterCheck) {
  Statics& s = S();
  if (s.m_IsWaitingInput) return false;
  Instance();  // the frame loop reads the keyboard through the manager
  s.m_DoSpecialCharacterCheck = doSpecialCharacterCheck;
  s.m_MaxLength = maxLength <= 0 ? 1000 : maxLength;
  s.inputText = startText;
  engine::Keyboard::Request request;
  request.text = startText;
  request.secure = isHidden;
  request.multiline = false;
  request.autocorrection = false;
  request.asciiCapable = true;
  request.characterLimit = s.m_MaxLength;
  const bool opened = engine::Keyboard::Current().Open(request);
  // A keyboard that failed to open leaves the flag false, so the next field can still try.
  s.m_IsWaitingInput = opened;
  return opened;
}

void TouchKeyboardManager::CancelInput() {
  Statics& s = S();
  if (s.m_IsWaitingInput) engine::Keyboard::Current().Close();
  s.m_IsWaitingInput = false;
}

// The cut comes first, then the replacement, which swaps one character for one and so keeps the
// length: "a_b,c" cut to 4 becomes "a_b," and then "a b ".
std::string TouchKeyboardManager::Finish(std::string text, int maxLength, bool doSpecialCharacterCheck) {
  text = CutToLetters(text, maxLength <= 0 ? 1000 : maxLength);
  if (doSpecialCharacterCheck)
    for (char& c : text)
      if (c == '_' || c == ',' || c == '`') c = ' ';
  return text;
}

void TouchKeyboardManager::Update() {
  Statics& s = S();
  if (!s.m_IsWaitingInput) return;
  engine::Keyboard& keyboard = engine::Keyboard::Of(world());
  if (!keyboard.IsOpen()) {  // closed from outside: nothing will come
    s.m_IsWaitingInput = false;
    return;
  }
  const std::string cut = CutToLetters(keyboard.text(), s.m_MaxLength);
  // The limit is enforced on the live text too; it is written back only when something was cut.
  if (cut != keyboard.text()) keyboard.SetText(cut);
  s.inputText = cut;
  const engine::Keyboard::Status status = keyboard.status();
  // Losing focus counts as finishing, so the text typed so far is sent and not thrown away.
  if (status == engine::Keyboard::Status::Done || status == engine::Keyboard::Status::LostFocus) {
    CEventManager::Queue<CEventPlayer_WaitForKeyboardInput>(Finish(cut, s.m_MaxLength, s.m_DoSpecialCharacterCheck));
  } else if (status == engine::Keyboard::Status::Canceled) {
    CEventManager::Queue<CEventPlayer_WaitForKeyboardInput>(std::string());
  } else {
    // Still typing: the keyboard stays open and the next frame looks again.
    return;
  }
  keyboard.Close();
  s.m_IsWaitingInput = false;
}
