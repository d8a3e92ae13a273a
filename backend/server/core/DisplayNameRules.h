#pragma once

#include <optional>
#include <string>

namespace backend::server {

// A display name has minLength to maxLength characters (UTF-8 code points), no control characters, no '<' or
// '>', and is unique ignoring case. White space around it is not part of it: the name is trimmed before the
// rules and the uniqueness test, so " Ann" cannot stand beside "Ann".
class DisplayNameRules {
 public:
  // The name without the Unicode white space at its ends (a malformed sequence ends the trimming there).
  static std::string Trim(const std::string& name);
  // Why the name is refused, or nullopt when it may be used.
  static std::optional<std::string> Problem(const std::string& name, int minLength, int maxLength);
  // The form kept unique: every letter in lower case (Unicode simple case mapping), so "ÉMILE" is "émile".
  static std::string UniqueKey(const std::string& name);
};

}  // namespace backend::server
