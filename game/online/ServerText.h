#pragma once

#include <string>
#include <string_view>
#include <vector>

// Server answers are text: integers are decimal, and a field that is not a number counts as 0.
namespace ServerText {

int ToInt(std::string_view text);
// A decimal number ("90.7", "-3", "1e2"); 0 when the whole text is not one ("1.5.2").
double ToDecimal(std::string_view text);
bool IsInt(std::string_view text);
std::vector<std::string> Split(std::string_view text, char separator);

}  // namespace ServerText
