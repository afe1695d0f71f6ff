// The screenshot tools' command line: what it takes, and that it ends the program with 2 and a
// message naming the option for what it cannot use, before any window opens.
#include "screenshot_cli.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace glimmora::screenshot {
namespace {

const QCommandLineOption kPlayers("players", "Seats.", "N");

// The game tool's command line after reading `arguments`.
struct Given {
  explicit Given(const QStringList& arguments) {
    command.parser().addOption(kPlayers);
    command.process(QStringList{"/usr/bin/glimmora-game-screenshot"} + arguments);
  }
  ScreenshotCommandLine command{"Renders.", "scene", {"board", "veil"}};
};

TEST(ScreenshotCommandLineTest, ReadsTheArgumentsAndTheOptionsWithTheirDefaults) {
  const Given given({"veil", "light", "out.png", "--size", "960x600", "--players", "2"});
  EXPECT_EQ(given.command.subject(), "veil");
  EXPECT_EQ(given.command.theme(), "light");
  EXPECT_EQ(given.command.output(), "out.png");
  EXPECT_EQ(given.command.size(), QSize(960, 600));
  EXPECT_EQ(given.command.wholeNumber(kPlayers, 4, 2, 4), 2);

  const Given defaults({"board", "dark", "out.png"});
  EXPECT_EQ(defaults.command.size(), QSize(1100, 700));
  EXPECT_EQ(defaults.command.wholeNumber(kPlayers, 4, 2, 4), 4);
}

struct Refusal {
  QStringList arguments;
  std::string message;
};

TEST(ScreenshotCommandLineDeathTest, EndsWithTwoAndSaysWhatItCannotUse) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const std::vector<Refusal> refusals = {
      {{"board", "dark"}, "takes the arguments SCENE THEME OUTPUT.png"},
      {{"board", "dark", "out.png", "extra"}, "takes the arguments SCENE THEME OUTPUT.png"},
      {{"boards", "dark", "out.png"}, "SCENE is one of board, veil, not \"boards\""},
      {{"board", "blue", "out.png"}, "THEME is one of dark, light, system"},
      {{"board", "dark", "out.png", "--colour", "red"}, "Unknown option 'colour'"},
      {{"board", "dark", "out.png", "--size"}, "Missing value after '--size'"},
  };
  for (const Refusal& refusal : refusals) {
    EXPECT_EXIT(Given{refusal.arguments}, testing::ExitedWithCode(2),
                "glimmora-game-screenshot: " + refusal.message)
        << refusal.arguments.join(' ').toStdString();
  }
}

TEST(ScreenshotCommandLineDeathTest, ASizeIsTwoWholeNumbersInRangeJoinedByAnX) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // A side past the largest would ask for gigabytes of picture; a look-alike sign or digit from
  // another script is no number.
  for (const QString value :
       {"99999x700", "0x700", "1100x", "1100x700x2", "1100 x 700", "1100×700", "１１００x700"}) {
    EXPECT_EXIT(Given({"board", "dark", "out.png", "--size", value}), testing::ExitedWithCode(2),
                "--size takes WIDTHxHEIGHT, each a whole number from 1 to 8192, not \"" +
                    value.toStdString() + "\"");
  }
}

TEST(ScreenshotCommandLineDeathTest, AWholeNumberOutsideItsRangeOrWithMoreThanDigitsIsRefused) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (const char* value : {"5", "1", "-3", "+3", "3.0", " 3", "3a", "99999999999"}) {
    const Given given({"board", "dark", "out.png", "--players", value});
    EXPECT_EXIT(given.command.wholeNumber(kPlayers, 4, 2, 4), testing::ExitedWithCode(2),
                "--players takes a whole number from 2 to 4")
        << value;
  }
}

}  // namespace
}  // namespace glimmora::screenshot
