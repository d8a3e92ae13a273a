/*
 * Decides which address a request counts as coming from when proxies stand in front of the server.
 * The constructor parses the configured entries into networks and refuses bad ones. ClientAddress
 * then walks the forwarded header from right to left for as long as Contains finds the sender in
 * one of those networks.
 */
#include "backend/server/api/TrustedProxies.h"

#include <arpa/inet.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace backend::server {

namespace {

// Bounds the work that one long header can cause. If this many entries are all trusted, the last
// one read is the answer.
constexpr std::size_t kMaxForwardedHops = 32;

// An IPv4 address fills the first four bytes and leaves the rest zero.
struct Address {
  int family;
  std::array<unsigned char, 16> bytes{};
};

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// An IPv4 or IPv6 address as written; an IPv4 address mapped into IPv6 counts as the IPv4 one.
std::optional<Address> Parse(std::string_view text) {
  if (text.empty() || text.size() > 64) return std::nullopt;
  // inet_pton needs a terminated string, which a view into the header is not.
  const std::string copy(text);
  Address address{};
  if (inet_pton(AF_INET, copy.c_str(), address.bytes.data()) == 1) {
    address.family = AF_INET;
    return address;
  }
  if (inet_pton(AF_INET6, copy.c_str(), address.bytes.data()) != 1) return std::nullopt;
  static constexpr unsigned char kMapped[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF};
  // Without this step, a peer seen as ::ffff: plus an IPv4 address would never match an IPv4
  // network, because Contains compares only within one family.
  if (std::equal(std::begin(kMapped), std::end(kMapped), address.bytes.begin())) {
    std::array<unsigned char, 16> v4{};
    std::copy(address.bytes.begin() + 12, address.bytes.end(), v4.begin());
    return Address{AF_INET, v4};
  }
  address.family = AF_INET6;
  return address;
}

}  // namespace

TrustedProxies::TrustedProxies(const std::vector<std::string>& entries) {
  for (const std::string& entry : entries) {
    const std::size_t slash = entry.find('/');
    const auto address = Parse(std::string_view(entry).substr(0, slash));
    if (!address) throw std::invalid_argument("trusted proxy \"" + entry + "\" is no IP address or network");
    // Follows the parsed family, so an entry in mapped form counts its prefix in IPv4 bits, 0 to
    // 32.
    const int width = address->family == AF_INET ? 32 : 128;
    int prefix = width;
    if (slash != std::string::npos) {
      const std::string bits = entry.substr(slash + 1);
      // The digit and length checks come before stoi, which therefore can neither fail nor
      // overflow.
      if (bits.empty() || bits.size() > 3 || bits.find_first_not_of("0123456789") != std::string::npos ||
          std::stoi(bits) > width) {
        throw std::invalid_argument("trusted proxy \"" + entry + "\" has no valid prefix length");
      }
      prefix = std::stoi(bits);
    }
    m_Networks.push_back({address->family, address->bytes, prefix});
  }
}

bool TrustedProxies::Contains(const std::string& text) const {
  const auto address = Parse(text);
  if (!address) return false;
  for (const Network& network : m_Networks) {
    if (network.family != address->family) continue;
    bool inside = true;
    // Compares bit by bit from the highest bit of the first byte. A /12 covers the first byte and
    // the top four bits of the second; a /0 compares nothing and matches its whole family.
    for (int bit = 0; bit < network.prefixBits && inside; ++bit) {
      const unsigned char mask = static_cast<unsigned char>(0x80u >> (bit % 8));
      inside = (network.bytes[static_cast<std::size_t>(bit / 8)] & mask) ==
               (address->bytes[static_cast<std::size_t>(bit / 8)] & mask);
    }
    if (inside) return true;
  }
  return false;
}

std::string TrustedProxies::ClientAddress(const std::string& peer, const std::string& forwardedFor) const {
  if (m_Networks.empty() || forwardedFor.empty() || !Contains(peer)) return peer;
  // Each proxy appends the address it was reached from: read from the right, through the trusted ones. An entry
  // that is no address ends the walk at the last one known good.
  std::string client = peer;
  std::string_view rest(forwardedFor);
  // With the header "A, B, P" and only the peer and P trusted, P is read first, then B, which ends
  // the walk as the client. A is never read, as it is only what B claimed.
  for (std::size_t hop = 0; hop < kMaxForwardedHops && !rest.empty(); ++hop) {
    const std::size_t comma = rest.rfind(',');
    const std::string_view entry = Trim(comma == std::string_view::npos ? rest : rest.substr(comma + 1));
    rest = comma == std::string_view::npos ? std::string_view() : rest.substr(0, comma);
    if (!Parse(entry)) break;
    client = std::string(entry);
    // Tested after the assignment, so the first untrusted address is itself the answer.
    if (!Contains(client)) break;
  }
  return client;
}

}  // namespace backend::server
