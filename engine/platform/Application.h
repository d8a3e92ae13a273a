#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AppSettings.h"

namespace engine {

class World;

// What the app asks of the operating system outside the game: opening a web page, a mail draft or a store
// listing. Every request is recorded and logged; the window backend installs an opener that hands the address
// to the system (headless there is none, so nothing leaves the process).
class Application {
 public:
  enum class OpenKind { Url, MailDraft, StorePage };
  struct OpenedLink {
    OpenKind kind;
    std::string url;
  };
  using Opener = std::function<bool(const std::string& url)>;

  static Application& Of(World& world);
  static Application& Current();

  // Each answers whether the address was accepted. Only web, mail and store addresses are passed on: an
  // address with another scheme, or with spaces or control characters, is refused and logged.
  bool OpenURL(const std::string& url);
  // A "mailto:" address with its query already escaped.
  bool OpenMailDraft(const std::string& mailtoUrl);
  bool OpenStorePage(const std::string& url);

  [[nodiscard]] const std::vector<OpenedLink>& opened() const { return opened_; }
  void SetOpener(Opener opener) { opener_ = std::move(opener); }

  // Standard form escaping of a URL component: letters, digits and "-_.*" stay, a space becomes "+", every other
  // byte "%XX".
  [[nodiscard]] static std::string EscapeURL(std::string_view text);
  [[nodiscard]] static bool IsOpenableUrl(std::string_view url);

 private:
  bool Open(OpenKind kind, const std::string& url);

  std::vector<OpenedLink> opened_;
  Opener opener_;
};

}  // namespace engine
