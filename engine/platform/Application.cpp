/*
 * Screens requests to open an address outside the game and keeps a list of those it accepts. The
 * three public open methods differ only in the kind they hand to Open, which tests the address,
 * logs it, adds it to the list and then calls the opener if one is set. A refused address is
 * logged as a warning but neither listed nor passed on.
 */
#include "engine/platform/Application.h"

#include <algorithm>
#include <array>
#include <cctype>  // std::tolower

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

namespace {

constexpr size_t kMaxUrlLength = 8192;
constexpr size_t kMaxRecorded = 256;

const char* KindName(Application::OpenKind kind) {
  switch (kind) {
    case Application::OpenKind::Url: return "URL";
    case Application::OpenKind::MailDraft: return "mail draft";
    case Application::OpenKind::StorePage: return "store page";
  }
  return "URL";
}

}  // namespace

Application& Application::Of(World& world) { return world.Static<Application>(); }
Application& Application::Current() { return Of(World::Require()); }

bool Application::OpenURL(const std::string& url) { return Open(OpenKind::Url, url); }
bool Application::OpenMailDraft(const std::string& mailtoUrl) { return Open(OpenKind::MailDraft, mailtoUrl); }
bool Application::OpenStorePage(const std::string& url) { return Open(OpenKind::StorePage, url); }

bool Application::IsOpenableUrl(std::string_view url) {
  if (url.empty() || url.size() > kMaxUrlLength) return false;
  // The system hands an address to whatever program claims its scheme: only these may go out.
  static constexpr std::array<std::string_view, 5> kSchemes = {"http://", "https://", "mailto:", "market://",
                                                               "itms-apps://"};
  std::string lower(url.substr(0, std::min<size_t>(url.size(), 16)));
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  const bool knownScheme = std::any_of(kSchemes.begin(), kSchemes.end(), [&](std::string_view s) {
    return lower.starts_with(s) && url.size() > s.size();
  });
  if (!knownScheme) return false;
  // Taking each byte as unsigned keeps UTF-8 bytes above 0x7f from comparing as negative and being
  // refused as control characters.
  return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7f; });
}

bool Application::Open(OpenKind kind, const std::string& url) {
  if (!IsOpenableUrl(url)) {
    Log().warn("Refused to open {}: not a web, mail or store address", KindName(kind));
    return false;
  }
  Log().info("Open {}: {}", KindName(kind), url);
  // The list holds the latest 256 requests; the oldest makes room.
  if (opened_.size() >= kMaxRecorded) opened_.erase(opened_.begin());
  opened_.push_back({kind, url});
  // The request is already listed here, so opened() also contains addresses the opener failed on.
  // With no opener the answer is true.
  if (opener_ && !opener_(url)) {
    Log().warn("The system could not open the {}", KindName(kind));
    return false;
  }
  return true;
}

std::string Application::EscapeURL(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size() * 3);
  for (const unsigned char c : text) {
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-' || c == '_' || c == '.' || c == '*') {
      out += static_cast<char>(c);
    } else if (c == ' ') {
      out += '+';
    } else {
      out += '%';
      // High four bits first: '&' is 0x26 and becomes "%26".
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    }
  }
  return out;
}

}  // namespace engine
