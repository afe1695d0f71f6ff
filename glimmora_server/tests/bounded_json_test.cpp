// The bounded reader accepts what the library's parser accepts, up to the nesting bound, and
// builds the same value: members in order, the same number types, the last of repeated keys.
#include <gtest/gtest.h>

#include <functional>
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

std::string repeated(std::size_t count, const std::function<std::string(std::size_t)>& item,
                     const std::string& open, const std::string& close) {
  std::string text = open;
  for (std::size_t i = 0; i < count; ++i) {
    text += (i > 0 ? "," : "") + item(i);
  }
  return text + close;
}

// Whatever the shape of a message, reading it costs a bounded number of steps per byte: no shape
// makes the search for repeated keys grow with the square of the message.
TEST(BoundedJsonTest, WorkStaysLinearInTheLengthWhateverTheShape) {
  constexpr std::size_t kSize = 16 * 1024;
  auto key = [](std::size_t i) { return "\"k" + std::to_string(i) + "\""; };
  auto fill = [](auto item, const std::string& open, const std::string& close) {
    std::size_t count = 1;
    while (repeated(count * 2, item, open, close).size() <= kSize) {
      count *= 2;
    }
    while (repeated(count + 1, item, open, close).size() <= kSize) {
      ++count;
    }
    return repeated(count, item, open, close);
  };
  std::string prefix(200, 'p');
  auto objectOf = [&](std::size_t members) {
    return repeated(
        members, [&](std::size_t i) { return key(i) + ":0"; }, "{", "}");
  };
  struct Case {
    const char* shape;
    std::string text;
    BoundedJsonResult result;
  };
  const Case cases[] = {
      {"flat object, distinct keys", fill([&](std::size_t i) { return key(i) + ":0"; }, "{", "}"),
       BoundedJsonResult::tooManyMembers},
      {"distinct keys with a long common prefix",
       fill([&](std::size_t i) { return "\"" + prefix + std::to_string(i) + "\":0"; }, "{", "}"),
       BoundedJsonResult::tooManyMembers},
      {"one key repeated", fill([](std::size_t) { return std::string("\"k\":0"); }, "{", "}"),
       BoundedJsonResult::parsed},
      {"objects of the most members in an array",
       fill([&](std::size_t) { return objectOf(kMaxJsonMembers); }, "[", "]"),
       BoundedJsonResult::parsed},
      {"long keys of one length in full objects",
       fill(
           [&](std::size_t) {
             return repeated(
                 kMaxJsonMembers,
                 [&](std::size_t i) {
                   std::string digits = std::to_string(1000 + i);
                   return "\"" + prefix + digits + "\":0";
                 },
                 "{", "}");
           },
           "[", "]"),
       BoundedJsonResult::parsed},
      {"flat array", fill([](std::size_t) { return std::string("0"); }, "[", "]"),
       BoundedJsonResult::parsed},
      {"nested objects",
       fill([&](std::size_t i) { return key(i) + ":{\"a\":{\"b\":[1]}}"; }, "[{", "}]"),
       BoundedJsonResult::tooManyMembers},
  };
  for (const Case& c : cases) {
    ASSERT_LE(c.text.size(), kSize) << c.shape;
    Json out;
    BoundedJsonWork work;
    EXPECT_EQ(parseBoundedJson(c.text, 32, out, &work), c.result) << c.shape;
    EXPECT_LE(work.steps, 2 * kMaxJsonMembers * c.text.size()) << c.shape;
  }
  // The bound on members is exact.
  Json out;
  EXPECT_EQ(parseBoundedJson(objectOf(kMaxJsonMembers), 4, out), BoundedJsonResult::parsed);
  EXPECT_EQ(out.size(), kMaxJsonMembers);
  EXPECT_EQ(parseBoundedJson(objectOf(kMaxJsonMembers + 1), 4, out),
            BoundedJsonResult::tooManyMembers);
}

}  // namespace
}  // namespace glimmora
