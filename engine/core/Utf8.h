#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

// Letters, not bytes: the helpers the texts, the keyboard and the game share for UTF-8 strings.
inline bool IsUtf8Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

inline size_t Utf8Length(std::string_view text) {
  size_t letters = 0;
  for (const char c : text)
    if (!IsUtf8Continuation(c)) ++letters;
  return letters;
}

// Where the last letter begins (0 for an empty text).
inline size_t Utf8LastLetterStart(std::string_view text) {
  if (text.empty()) return 0;
  size_t start = text.size() - 1;
  while (start > 0 && IsUtf8Continuation(text[start])) --start;
  return start;
}

}  // namespace engine
