#pragma once

#include <string>
#include <string_view>

namespace backend::server {

// Rewrites the portable "?" placeholders as PostgreSQL's $1, $2, ...; a "?" inside a quoted string or
// identifier is left alone.
std::string ToPostgresPlaceholders(std::string_view sql);

}  // namespace backend::server
