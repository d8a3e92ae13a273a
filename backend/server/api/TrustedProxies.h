#pragma once

#include <array>
#include <string>
#include <vector>

namespace backend::server {

// The load balancers or reverse proxies in front of the server, by address or network ("10.0.0.0/8", "::1").
// A request that comes from one of them is from the client it names in X-Forwarded-For; from anywhere else the
// header is only the client's own word and is ignored, so it cannot dodge the per-address limits.
class TrustedProxies {
 public:
  // Throws std::invalid_argument naming the first entry that is no address or network.
  explicit TrustedProxies(const std::vector<std::string>& entries);

  [[nodiscard]] bool Contains(const std::string& address) const;
  // The client's address: the peer, or, when the peer is trusted, the nearest address in the header that is
  // not (all trusted: the farthest one the header holds).
  [[nodiscard]] std::string ClientAddress(const std::string& peer, const std::string& forwardedFor) const;

 private:
  struct Network {
    int family;                        // AF_INET or AF_INET6
    std::array<unsigned char, 16> bytes;
    int prefixBits;
  };

  std::vector<Network> m_Networks;
};

}  // namespace backend::server
