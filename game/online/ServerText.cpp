/*
 * Reads the fields of server answers without throwing on bad numbers: the whole trimmed text must
 * parse, or the value is 0. ToInt gives 0 for both "0" and a bad field, and IsInt tells them
 * apart.
 */
#include "game/online/ServerText.h"

#include <charconv>
#include <cmath>

namespace {

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.front() == '\n' || text.front() == '\r'))
    text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\n' || text.back() == '\r'))
    text.remove_suffix(1);
  return text;
}

}  // namespace

namespace ServerText {

bool IsInt(std::string_view text) {
  text = Trim(text);
  // from_chars takes a minus sign but no plus, so "+7" needs its plus removed first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

int ToInt(std::string_view text) {
  text = Trim(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Trailing characters, as in "12a", and values outside the range of int both give 0.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return 0;
  return value;
}

double ToDecimal(std::string_view text) {
  text = Trim(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double value = 0.0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars also reads "inf" and "nan"; the finite check turns them into 0.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return 0.0;
  return value;
}

// Keeps empty fields, so positions hold: "a,,b" gives "a", "" and "b", and empty text gives one
// empty field.
std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> fields;
  size_t start = 0;
  while (true) {
    const size_t at = text.find(separator, start);
    if (at == std::string_view::npos) {
      fields.emplace_back(text.substr(start));
      return fields;
    }
    fields.emplace_back(text.substr(start, at - start));
    start = at + 1;
  }
}

}  // namespace ServerText
