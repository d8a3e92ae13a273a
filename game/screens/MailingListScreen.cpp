/*
 * Collects an e-mail address and a name and passes them to a sign-up page in the browser.
 * OpenScreen shows the entry fields, and ConfirmButton leads to SendMailingList, which checks the
 * address, builds the link and switches to the confirmation group if the page opened. Failures
 * appear as translated text and leave the fields in place for another try.
 */
#include "game/screens/MailingListScreen.h"

#include <cctype>

#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/services/Localization.h"
#include "engine/ui/Text.h"
#include "game/core/CEventManager.h"
#include "game/player/CPlayerData.h"
#include "game/services/SoundManager.h"

namespace {

void Show(engine::GameObject* object, bool shown) {
  if (object != nullptr) object->SetActive(shown);
}

// Takes an unsigned char because std::isalnum is undefined for negative values, which a plain char
// can hold.
bool IsAtomChar(unsigned char c) {
  return std::isalnum(c) != 0 || std::string_view("!#$%&'*+/=?^_`{|}~-").find(static_cast<char>(c)) != std::string_view::npos;
}

// Accepts parts joined by single dots: "a.b" passes, while ".a", "a." and "a..b" fail. The test
// for empty text must come first, as front() and back() need at least one character.
bool IsDotAtom(std::string_view text, bool domain) {
  if (text.empty() || text.front() == '.' || text.back() == '.') return false;
  char previous = 0;
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (ch == '.') {
      if (previous == '.') return false;
    } else if (domain ? (std::isalnum(c) == 0 && ch != '-') : !IsAtomChar(c)) {
      return false;
    }
    previous = ch;
  }
  return true;
}

}  // namespace

// Requires exactly one "@" with text on both sides, at most 64 characters before it and 254 in
// total. The domain needs no dot, so "user@host" passes.
bool MailingListScreen::IsValidEmail(const std::string& email) {
  if (email.size() > 254) return false;
  const size_t at = email.find('@');
  if (at == std::string::npos || email.find('@', at + 1) != std::string::npos) return false;
  const std::string_view local(email.data(), at);
  const std::string_view domain(email.data() + at + 1, email.size() - at - 1);
  return local.size() <= 64 && IsDotAtom(local, false) && IsDotAtom(domain, true);
}

// The e-mail is appended directly, so formAddress must already end where its value belongs.
std::string MailingListScreen::SubscribeUrl(const std::string& formAddress, const std::string& email,
                                            const std::string& name) {
  return formAddress + engine::Application::EscapeURL(email) + "&FNAME=" + engine::Application::EscapeURL(name) +
         "&group[4113]=4";
}

void MailingListScreen::Start() {
  if (m_ErrorText != nullptr) m_ErrorText->gameObject().SetActive(false);
  Show(m_ScreenGroup, false);
}

void MailingListScreen::OnEnable() { CEventManager::AddListener(this, &MailingListScreen::OnGameDataFinishLoaded); }

void MailingListScreen::OnDisable() { CEventManager::RemoveListener(this, &MailingListScreen::OnGameDataFinishLoaded); }

// Swaps the buttons only when both the subscription and the reward are on record; a subscription
// alone leaves the e-mail buttons in place.
void MailingListScreen::OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded& /*evt*/) {
  const auto& player = CPlayerData::S();
  if (player.m_ClaimedNewsletterGemReward && player.m_SubscribedEmail) {
    Show(m_EmailButton, false);
    Show(m_UGEmailButton, false);
    Show(m_DevButton, true);
    Show(m_UGDevButton, true);
  }
}

void MailingListScreen::OpenScreen() {
  SoundManager::GenericMenuOpen();
  // Starts from the player's name at each opening, replacing a name typed earlier, while m_Email
  // is left as it was.
  m_PlayerName = CPlayerData::PlayerName();
  if (m_PlayerNameText != nullptr) m_PlayerNameText->SetText(m_PlayerName);
  if (m_ErrorText != nullptr) m_ErrorText->gameObject().SetActive(false);
  Show(m_ScreenGroup, true);
  Show(m_FieldGroup, true);
  Show(m_ConfirmScreenGroup, false);
}

void MailingListScreen::CloseScreen() {
  SoundManager::GenericConfirm();
  Show(m_ScreenGroup, false);
}

// The term is the key for the translation, so changing its wording at a caller also changes the
// lookup.
void MailingListScreen::ShowError(const std::string& term) {
  if (m_ErrorText == nullptr) return;
  m_ErrorText->SetText(engine::Localization::Of(world()).Translate(term));
  m_ErrorText->gameObject().SetActive(true);
}

void MailingListScreen::ConfirmButton() {
  SoundManager::GenericConfirm();
  SendMailingList();
}

// Returns true when the page was opened, which does not prove that the player completed the form
// there. m_SubscribedEmail is set only after that, so a bad address or a failed opening leaves it
// unchanged.
bool MailingListScreen::SendMailingList() {
  if (!IsValidEmail(m_Email)) {
    ShowError("Invalid Email Address");
    return false;
  }
  const std::string form = world().App().Config("mailing_list_url");
  // The web form receives both values escaped: a space or "&" in a name would otherwise break the address.
  if (form.empty() || !engine::Application::Of(world()).OpenURL(SubscribeUrl(form, m_Email, m_PlayerName))) {
    ShowError("Could not open the sign-up page");
    return false;
  }
  CPlayerData::S().m_SubscribedEmail = true;
  if (m_ErrorText != nullptr) m_ErrorText->gameObject().SetActive(false);
  Show(m_ConfirmScreenGroup, true);
  Show(m_FieldGroup, false);
  return true;
}

// Does nothing when no guide address is configured.
void MailingListScreen::HowToClaimGems() {
  const std::string url = world().App().Config("newsletter_guide_url");
  if (!url.empty()) engine::Application::Of(world()).OpenURL(url);
}

void MailingListScreen::CloseAndGoHowTo() {
  CloseScreen();
  HowToClaimGems();
}
