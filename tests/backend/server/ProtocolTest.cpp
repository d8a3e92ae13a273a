// The pieces of the protocol both sides rely on: token checks, times on the wire, Base64.
#include <gtest/gtest.h>

#include "backend/protocol/ApiError.h"
#include "backend/protocol/Base64.h"
#include "backend/protocol/GameServiceToken.h"
#include "backend/protocol/IsoTime.h"

namespace backend::protocol {
namespace {

// Exercises the protocol helpers directly, with no server or database. The current time is passed
// to the token checks as an argument, so age limits can be tested exactly at their edge: a code
// 600 seconds old passes and one of 601 does not. The other tests pin the text forms of times,
// Base64 and errors, mostly by writing a value and reading it back.
TEST(GameServiceToken, ServerAuthCodeVerifiesOnlyWithItsSecretAndWithinItsAge) {
  const auto secret = GameServiceToken::GenerateSecret();
  const auto code = GameServiceToken::IssueServerAuthCode(secret, "player-7", 1'000'000);
  EXPECT_EQ(GameServiceToken::VerifyServerAuthCode(secret, code, 1'000'000, 600), "player-7");
  EXPECT_EQ(GameServiceToken::VerifyServerAuthCode(secret, code, 1'000'600, 600), "player-7");
  EXPECT_FALSE(GameServiceToken::VerifyServerAuthCode(secret, code, 1'000'601, 600));
  EXPECT_FALSE(GameServiceToken::VerifyServerAuthCode(GameServiceToken::GenerateSecret(), code, 1'000'000, 600));
  // Any changed character of the payload breaks the MAC.
  for (std::size_t i = 5; i < code.find_last_of('.'); i += 7) {
    // Index 5 is the first character after the prefix "lgs1.", and the loop ends before the dot
    // that precedes the MAC, so every sampled change hits the payload.
    std::string changed = code;
    changed[i] = changed[i] == 'a' ? 'b' : 'a';
    EXPECT_FALSE(GameServiceToken::VerifyServerAuthCode(secret, changed, 1'000'000, 600)) << i;
  }
  EXPECT_FALSE(GameServiceToken::VerifyServerAuthCode(secret, "", 1'000'000, 600));
  // The right prefix with an empty payload and an empty MAC is refused rather than read as an
  // empty player.
  EXPECT_FALSE(GameServiceToken::VerifyServerAuthCode(secret, "lgs1..", 1'000'000, 600));
}

TEST(GameServiceToken, IdentitySignatureCoversPlayerSaltAndTimestamp) {
  const auto keys = GameServiceToken::GenerateKeyPair();
  const auto identity = GameServiceToken::IssueIdentity(keys.privateKey, "https://k/1", "G:1", 5'000'000);
  EXPECT_TRUE(GameServiceToken::VerifyIdentity(identity, keys.publicKey, 5'000'000, 60'000));
  // Each case below starts from the valid identity and changes one field, so a refusal can be
  // traced to that field.
  auto other = identity;
  other.playerId = "G:2";
  EXPECT_FALSE(GameServiceToken::VerifyIdentity(other, keys.publicKey, 5'000'000, 60'000));
  other = identity;
  // One millisecond off is well within the allowed 60,000, so it is the signature that refuses it,
  // not the age.
  other.timestamp = "5000001";
  EXPECT_FALSE(GameServiceToken::VerifyIdentity(other, keys.publicKey, 5'000'000, 60'000));
  other = identity;
  other.salt = Base64::Encode("another salt");
  EXPECT_FALSE(GameServiceToken::VerifyIdentity(other, keys.publicKey, 5'000'000, 60'000));
  EXPECT_FALSE(
      GameServiceToken::VerifyIdentity(identity, GameServiceToken::GenerateKeyPair().publicKey, 5'000'000, 60'000));
  // The age limit is in milliseconds here, and this is one past it.
  EXPECT_FALSE(GameServiceToken::VerifyIdentity(identity, keys.publicKey, 5'060'001, 60'000));
}

TEST(IsoTime, FormatsAndParsesUtc) {
  EXPECT_EQ(IsoTime::Format(0), "1970-01-01T00:00:00Z");
  // The last second of a leap day, where a wrong leap-year rule would show.
  EXPECT_EQ(IsoTime::Format(1'709'251'199'000), "2024-02-29T23:59:59Z");
  EXPECT_EQ(IsoTime::Parse("2024-02-29T23:59:59Z"), 1'709'251'199'000);
  EXPECT_EQ(IsoTime::Parse("2024-02-29T23:59:59.250Z"), 1'709'251'199'250);
  EXPECT_EQ(IsoTime::Parse("2024-02-29T23:59:59+00:00"), 1'709'251'199'000);
  // A day missing from a common year, month 13, hour 24, no time, an offset other than zero, and
  // no zone at all. A time without a zone is not taken for UTC.
  for (const char* bad : {"2023-02-29T00:00:00Z", "2024-13-01T00:00:00Z", "2024-01-01T24:00:00Z", "2024-01-01",
                          "2024-01-01T00:00:00+01:00", "2024-01-01T00:00:00"}) {
    EXPECT_FALSE(IsoTime::Parse(bad).has_value()) << bad;
  }
}

TEST(Base64, RoundTripsBothAlphabets) {
  // The length is given because the text starts with a zero byte, at which a plain C string would
  // end. The first three bytes encode to "AP/+", and those last two characters are the ones that
  // differ in the URL alphabet.
  const std::string bytes("\x00\xff\xfe\x10 ok?", 8);
  EXPECT_EQ(Base64::Decode(Base64::Encode(bytes)), bytes);
  EXPECT_EQ(Base64::Decode(Base64::EncodeUrl(bytes)), bytes);
  EXPECT_EQ(Base64::Encode("f"), "Zg==");
  // One foreign character voids the whole input; the valid part before it is not returned.
  EXPECT_FALSE(Base64::Decode("Zm9v!").has_value());
}

TEST(ApiError, ReadsBackWhatItWrites) {
  const ApiError error(ErrorCode::LinkedAccountAlreadyClaimed, "taken");
  const auto read = ApiError::FromJson(400, error.ToJson());
  EXPECT_EQ(read.HttpStatus(), 400);
  EXPECT_EQ(read.Code(), 1119);
  EXPECT_EQ(read.Name(), "LinkedAccountAlreadyClaimed");
  EXPECT_EQ(read.Report(), "HTTP 400 LinkedAccountAlreadyClaimed (1119): taken");
  // A null body, as when an answer carries no JSON, still yields a usable error code.
  EXPECT_EQ(ApiError::FromJson(502, nullptr).Code(), 1500);
}

}  // namespace
}  // namespace backend::protocol
