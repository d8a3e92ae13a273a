#pragma once

#include <optional>
#include <string>

// The rules a shop name must follow on this side, before the backend judges it.
class PlayerNameRules {
 public:
  // Set, not "", not "PlayerName", not only white space, and longer than two letters.
  static bool IsValidName(const std::optional<std::string>& name);
  // The term of the message for a typed name that cannot be sent, or "" when it may be sent.
  static std::string InputError(const std::string& typed);
  static bool IsBlank(const std::string& text);
  // Letters, not bytes: a name in another script counts as it reads.
  static size_t LetterCount(const std::string& text);

  static constexpr const char* kEmpty = "Name can't be empty";
  static constexpr const char* kTooShort = "Name is too short";
  static constexpr const char* kInUse = "Name is in use, a random name is generated";
  static constexpr const char* kInvalid = "Invalid name, a random name is generated";
  static constexpr int kMaxLength = 15;
};
