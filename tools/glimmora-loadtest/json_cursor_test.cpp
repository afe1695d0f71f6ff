// The load clients' cursor: where a string ends, what a skip steps over, and what it refuses.
#include "json_cursor.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace glimmora::loadtest {
namespace {

// Checks the cursor from outside by placing a value in an array and reading the item that follows
// it, so that a string or skip ending one character early or late makes the next read fail. Input
// that cannot be completed must throw std::runtime_error instead.
TEST(JsonCursorTest, AStringEndsAtTheFirstQuoteAfterAnEvenRunOfBackslashes) {
  struct Case {
    std::string text;
    std::string expected;
  };
  for (const Case& c : std::vector<Case>{
           {R"("plain")", "plain"},
           {R"("")", ""},
           {R"("say \"hi\"")", R"(say \"hi\")"},
           {R"("ends in \\")", R"(ends in \\)"},
           {R"("\\\"")", R"(\\\")"},
           {" \"after space\"", "after space"},
       }) {
    SCOPED_TRACE(c.text);
    // The item after the string is read where the string ends.
    std::string text = "[" + c.text + ",1]";
    // The cursor keeps only a view, so the text has to be a named string that outlives it.
    JsonCursor in(text);
    std::string read;
    std::int64_t after = 0;
    in.array([&](std::size_t index) {
      if (index == 0) {
        read = std::string(in.string());
      } else {
        after = in.integer();
      }
    });
    EXPECT_EQ(read, c.expected);
    EXPECT_EQ(after, 1);
  }
  // The last text lacks its opening quote and is refused at once; the others run out before a
  // closing quote.
  for (std::string text : {R"("open)", R"("escaped end\")", "\"", R"(x")"}) {
    SCOPED_TRACE(text);
    JsonCursor in(text);
    EXPECT_THROW(in.string(), std::runtime_error);
  }
}

TEST(JsonCursorTest, ASkipStepsOverOneValueWholeAndNoFurther) {
  for (std::string skipped : {
           R"({"a":[1,{"b":"]}"}],"c":"\"{"})",
           R"([[],[[]],{},"[",{"x":"}"}])",
           R"("a \" quote")",
           "-12.5e3",
           "true",
       }) {
    SCOPED_TRACE(skipped);
    std::string text = "[" + skipped + ",7]";
    JsonCursor in(text);
    std::int64_t after = 0;
    in.array([&](std::size_t index) {
      if (index == 0) {
        in.skip();
      } else {
        after = in.integer();
      }
    });
    EXPECT_EQ(after, 7);
  }
}

TEST(JsonCursorTest, ASkipRefusesWhatNeverEnds) {
  // The 65 brackets go one past the depth limit of 64, though they balance; the comma is a
  // delimiter where a value should begin.
  for (const std::string& text :
       std::vector<std::string>{R"({"a":[1,2)", R"(["unfinished])",
                                std::string(65, '[') + std::string(65, ']'), ",", ""}) {
    SCOPED_TRACE(text);
    JsonCursor in(text);
    EXPECT_THROW(in.skip(), std::runtime_error);
  }
}

}  // namespace
}  // namespace glimmora::loadtest
