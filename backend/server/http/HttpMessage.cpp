/*
 * Looks up request headers by a linear scan that ignores ASCII case, independent of the locale.
 */
#include "backend/server/http/HttpMessage.h"

#include <algorithm>

namespace backend::server {

namespace {

bool SameName(std::string_view a, std::string_view b) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace

// The view points into this request's own strings, so it must not outlive them. An empty result
// may also be a header with an empty value; HasHeader tells the two apart.
std::string_view HttpRequest::Header(std::string_view name) const {
  for (const auto& [key, value] : headers) {
    if (SameName(key, name)) return value;
  }
  return {};
}

bool HttpRequest::HasHeader(std::string_view name) const {
  return std::any_of(headers.begin(), headers.end(), [&](const auto& h) { return SameName(h.first, name); });
}

}  // namespace backend::server
