/*
 * Checks path parsing apart from lookup: a malformed path fails to parse and leaves an error text,
 * while a well-formed path to a missing place parses and finds a null pointer.
 */
#include <gtest/gtest.h>

#include "engine/headless/JsonPath.h"

namespace {

using nlohmann::json;

TEST(JsonPath, FindsNamesIndexesAndQuotedKeys) {
  const json doc = json::parse(R"({"m_GemAmount": 0, "list": [{"x": "a"}, {"x": "b"}], "odd key]": [7]})");
  struct Case {
    const char* path;
    json value;
  };
  // The quoted key contains a closing bracket, which must not end the step early; "$" alone is the
  // whole document.
  const Case cases[] = {{"$.m_GemAmount", 0}, {"$.list[1].x", "b"}, {"$[\"odd key]\"][0]", 7}, {"$", doc}};
  for (const auto& c : cases) {
    std::string error;
    const auto path = engine::JsonPath::Parse(c.path, error);
    ASSERT_TRUE(path) << c.path << ": " << error;
    const json* found = path->Find(doc);
    ASSERT_NE(found, nullptr) << c.path;
    EXPECT_EQ(*found, c.value) << c.path;
  }
}

TEST(JsonPath, MissingPlacesFindNothing) {
  const json doc = json::parse(R"({"list": [1], "n": 3})");
  // An index one past the end, an unknown name, and steps into values of the wrong type.
  for (const char* text : {"$.list[1]", "$.nope", "$.n.x", "$.n[0]", "$.list.x"}) {
    std::string error;
    const auto path = engine::JsonPath::Parse(text, error);
    ASSERT_TRUE(path) << text;
    EXPECT_EQ(path->Find(doc), nullptr) << text;
  }
}

TEST(JsonPath, RejectsMalformedPaths) {
  for (const char* text : {"", "list", "$.", "$..a", "$[", "$[x]", "$[-1]", "$[\"a\"", "$a", "$[1]]"}) {
    std::string error;
    EXPECT_FALSE(engine::JsonPath::Parse(text, error)) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
}

}  // namespace
