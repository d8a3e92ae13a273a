/*
 * Turns a raw display name into one that can be stored and compared: white space is cut from the
 * ends, the rest is checked against the rules, and a lower-case key is derived for the uniqueness
 * test. The public methods share no state and do not call each other, so the caller runs them in
 * that order and hands the trimmed text on. All of them walk the name through NextCodePoint, so
 * lengths and character classes are judged by code point, not by byte.
 */
#include "backend/server/core/DisplayNameRules.h"

#include <clocale>
#include <cstdint>
#include <cwctype>

#include <locale.h>

namespace backend::server {

namespace {

// Decodes one UTF-8 sequence at text[i]; false on a malformed or overlong one.
bool NextCodePoint(const std::string& text, std::size_t& i, std::uint32_t& cp) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  // The caller must keep i below text.size(). i moves only on success, so after a failure it still
  // points at the lead byte of the bad sequence.
  const unsigned char lead = byte(i);
  std::size_t length = 0;
  if (lead < 0x80) {
    cp = lead;
    length = 1;
  } else if ((lead & 0xE0) == 0xC0) {
    cp = lead & 0x1Fu;
    length = 2;
  } else if ((lead & 0xF0) == 0xE0) {
    cp = lead & 0x0Fu;
    length = 3;
  } else if ((lead & 0xF8) == 0xF0) {
    cp = lead & 0x07u;
    length = 4;
  } else {
    return false;
  }
  // Checked before any continuation byte is read, so a sequence cut off by the end of the text
  // fails instead of reading past it.
  if (i + length > text.size()) return false;
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return false;
    cp = (cp << 6) | (byte(i + k) & 0x3Fu);
  }
  // The smallest code point that needs each length, indexed by length. C0 80 decodes to 0 with
  // length 2, below 0x80, and is refused; C3 89 gives (3 << 6) | 9 = 0xC9 and passes.
  static constexpr std::uint32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < kMinimum[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
  i += length;
  return true;
}

void AppendUtf8(std::string& out, std::uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// The C library's Unicode case tables, whatever locale the process runs in; null when it has none (then only
// ASCII letters fold).
locale_t UnicodeCase() {
  // Created once, on first use, and kept for the life of the process; C++ makes this
  // initialisation thread safe.
  static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
  return locale;
}

std::uint32_t ToLower(std::uint32_t cp) {
  if (cp < 0x80) return cp >= 'A' && cp <= 'Z' ? cp - 'A' + 'a' : cp;
  const locale_t locale = UnicodeCase();
  if (locale == static_cast<locale_t>(nullptr)) return cp;
  const auto lower = static_cast<std::uint32_t>(towlower_l(static_cast<wint_t>(cp), locale));
  // A result outside the valid code points is dropped for the original, so AppendUtf8 is never
  // handed a surrogate.
  return lower <= 0x10FFFF && (lower < 0xD800 || lower > 0xDFFF) ? lower : cp;
}

bool IsControl(std::uint32_t cp) { return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) || cp == 0x2028 || cp == 0x2029; }

// Unicode's White_Space property.
bool IsWhiteSpace(std::uint32_t cp) {
  return (cp >= 0x09 && cp <= 0x0D) || cp == 0x20 || cp == 0x85 || cp == 0xA0 || cp == 0x1680 ||
         (cp >= 0x2000 && cp <= 0x200A) || cp == 0x2028 || cp == 0x2029 || cp == 0x202F || cp == 0x205F ||
         cp == 0x3000;
}

}  // namespace

std::string DisplayNameRules::Trim(const std::string& name) {
  // Code points with their byte offsets; trimming stops at the first malformed sequence from either end.
  std::size_t begin = 0;
  std::size_t end = name.size();
  std::size_t i = 0;
  std::size_t lastKept = 0;
  bool seenKept = false;
  while (i < name.size()) {
    const std::size_t at = i;
    std::uint32_t cp = 0;
    if (!NextCodePoint(name, i, cp)) {
      if (!seenKept) begin = at;
      return name.substr(begin);  // leave the rest to the rules, which refuse it
    }
    if (IsWhiteSpace(cp)) {
      if (!seenKept) begin = i;
    } else {
      seenKept = true;
      lastKept = i;
    }
  }
  // For " Ann " begin is 1 and lastKept is 4, which leaves "Ann". A name of white space alone has
  // moved begin to its end, so the result is empty. White space between kept characters stays.
  end = seenKept ? lastKept : begin;
  return name.substr(begin, end - begin);
}

std::optional<std::string> DisplayNameRules::Problem(const std::string& name, int minLength, int maxLength) {
  int count = 0;
  for (std::size_t i = 0; i < name.size();) {
    std::uint32_t cp = 0;
    if (!NextCodePoint(name, i, cp)) return "the name is not valid UTF-8";
    if (IsControl(cp)) return "the name holds a control character";
    if (cp == '<' || cp == '>') return "the name holds '<' or '>'";
    ++count;
  }
  // Both bounds are inclusive and count code points, so "É" is one although it takes two bytes.
  // The content checks above come first: a short name holding '<' is reported for the '<'.
  if (count < minLength) return "the name is shorter than " + std::to_string(minLength) + " characters";
  if (count > maxLength) return "the name is longer than " + std::to_string(maxLength) + " characters";
  return std::nullopt;
}

std::string DisplayNameRules::UniqueKey(const std::string& name) {
  std::string key;
  key.reserve(name.size());
  for (std::size_t i = 0; i < name.size();) {
    std::uint32_t cp = 0;
    if (!NextCodePoint(name, i, cp)) {
      key += name[i++];  // only valid names reach here; anything else is kept byte for byte
      continue;
    }
    AppendUtf8(key, ToLower(cp));
  }
  return key;
}

}  // namespace backend::server
