#pragma once

#include <optional>
#include <string>

namespace backend::server {

// A display name has minLength to maxLength characters (UTF-8 code points), no control characters, no '<' or
// '>', and is unique ignoring case.
class DisplayNameRules {
 public:
  // Why the name is refused, or nullopt when it may be used.
  static std::optional<std::string> Problem(const std::string& name, int minLength, int maxLength);
  // The form kept unique: every letter in lower case (Unicode simple case mapping), so "ÉMILE" is "émile".
  static std::string UniqueKey(const std::string& name);
};

}  // namespace backend::server
