// The bounded reader accepts what the library's parser accepts, up to the nesting bound, and
// builds the same value: members in order, the same number types, the last of repeated keys.
#include <gtest/gtest.h>

#include <string>

#include "glimmora_server/bounded_json.h"
#include "glimmora_server/testing/same_json_tree.h"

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
      // Repeated keys: the first place, the last value.
      {R"({"a":[1,2],"b":0,"a":{"c":1}})", BoundedJsonResult::parsed},
      {" \t\r\n[ 1 , {\"a\" : [ ] } ]\n", BoundedJsonResult::parsed},
      {"\xEF\xBB\xBF{}", BoundedJsonResult::parsed},
      {"\xEF\xBB{}", BoundedJsonResult::notJson},
      // Numbers: unsigned unless negative, a double past 64 bits, refused past a double.
      {"[-0,0,18446744073709551615,18446744073709551616,-9223372036854775808,"
       "-9223372036854775809,1e-999,0.1,-2.5E+2,123456789012345678]",
       BoundedJsonResult::parsed},
      {"1e999", BoundedJsonResult::notJson},
      {"-", BoundedJsonResult::notJson},
      {"01", BoundedJsonResult::notJson},
      {"1.", BoundedJsonResult::notJson},
      {"1e+", BoundedJsonResult::notJson},
      {".5", BoundedJsonResult::notJson},
      {"+1", BoundedJsonResult::notJson},
      // Strings: escapes, pairs of surrogates, DEL as it is; no lone or reversed surrogates,
      // overlong or out-of-range UTF-8, raw control characters or unknown escapes.
      {"\"\\u0000\x7f\\ud83d\\ude00\\/\\b\\f\\n\\r\\t\\\"\\\\\"", BoundedJsonResult::parsed},
      {"\"\xf0\x9f\x98\x80\xc3\xa9\"", BoundedJsonResult::parsed},
      {"\"\\udc00\"", BoundedJsonResult::notJson},
      {"\"\\ud800\\u0041\"", BoundedJsonResult::notJson},
      {"\"\\u12G4\"", BoundedJsonResult::notJson},
      {"\"\xc0\x80\"", BoundedJsonResult::notJson},
      {"\"\xed\xa0\x80\"", BoundedJsonResult::notJson},
      {"\"\xf4\x90\x80\x80\"", BoundedJsonResult::notJson},
      {"\"\xf0\x9f\x98\"", BoundedJsonResult::notJson},
      {"\"a\tb\"", BoundedJsonResult::notJson},
      {"\"\\x\"", BoundedJsonResult::notJson},
      {std::string("\"a\0b\"", 5), BoundedJsonResult::notJson},
      // Between tokens the library takes a NUL byte as the end of the text.
      {std::string("[1] \0 x", 7), BoundedJsonResult::parsed},
      {std::string("[1\0]", 4), BoundedJsonResult::notJson},
      {"tru", BoundedJsonResult::notJson},
      {"[true false]", BoundedJsonResult::notJson},
      {R"({"a" 1})", BoundedJsonResult::notJson},
      {R"({"a":1,})", BoundedJsonResult::notJson},
      {R"({1:2})", BoundedJsonResult::notJson},
  };
  for (const Case& c : cases) {
    Json out;
    ASSERT_EQ(parseBoundedJson(c.text, 4, out), c.result) << c.text.substr(0, 80);
    if (c.result == BoundedJsonResult::parsed) {
      Json library = Json::parse(c.text);
      EXPECT_TRUE(testing::sameJsonTree(out, library)) << c.text << "\nread as " << out.dump();
      EXPECT_EQ(out.dump(), library.dump()) << c.text;
    } else if (c.result == BoundedJsonResult::notJson) {
      EXPECT_FALSE(Json::accept(c.text)) << c.text;
    }
  }
}

}  // namespace
}  // namespace glimmora
