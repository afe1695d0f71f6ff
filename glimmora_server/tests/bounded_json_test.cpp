// The bounded reader accepts what the library's parser accepts, up to the nesting bound.
#include <gtest/gtest.h>

#include <string>

#include "glimmora_server/bounded_json.h"

namespace glimmora {
namespace {

std::string nested(std::size_t depth, const std::string& open, const std::string& close,
                   const std::string& inner = "") {
  std::string text;
  for (std::size_t i = 0; i < depth; ++i) {
    text += open;
  }
  text += inner;
  for (std::size_t i = 0; i < depth; ++i) {
    text += close;
  }
  return text;
}

TEST(BoundedJsonTest, ReadsWhatTheLibraryReadsWithinTheBound) {
  struct Case {
    std::string text;
    BoundedJsonResult result;
  };
  const Case cases[] = {
      {R"({"type":"game_action","payload":{"action":{"type":"pass","playerId":"p0"}}})",
       BoundedJsonResult::parsed},
      {R"({"a":1,"a":2,"b":[true,null,-1.5e3,"\u20ac"]})", BoundedJsonResult::parsed},
      {"\"\xe2\x82\xac\"", BoundedJsonResult::parsed},
      {"7", BoundedJsonResult::parsed},
      {nested(4, "[", "]", "1"), BoundedJsonResult::parsed},
      {nested(4, "{\"k\":", "}", "[]"), BoundedJsonResult::tooDeep},
      {nested(3, "{\"k\":", "}", "[]"), BoundedJsonResult::parsed},
      {nested(5, "[", "]"), BoundedJsonResult::tooDeep},
      // Too deep is seen before the text goes wrong further on.
      {nested(5, "[", "") + "}", BoundedJsonResult::tooDeep},
      {std::string(100'000, '['), BoundedJsonResult::tooDeep},
      {"", BoundedJsonResult::notJson},
      {"{\"type\":\"login\",", BoundedJsonResult::notJson},
      {"{} {}", BoundedJsonResult::notJson},
      {"[1,]", BoundedJsonResult::notJson},
      {"\"\xe2\x82\"", BoundedJsonResult::notJson},
      {"\"\\ud800\"", BoundedJsonResult::notJson},
      {"[[[[}", BoundedJsonResult::notJson},
  };
  for (const Case& c : cases) {
    Json out;
    ASSERT_EQ(parseBoundedJson(c.text, 4, out), c.result) << c.text.substr(0, 80);
    if (c.result == BoundedJsonResult::parsed) {
      EXPECT_EQ(out, Json::parse(c.text)) << c.text;
    }
  }
}

}  // namespace
}  // namespace glimmora
