// One run as a person makes it, in the real window: launch, nickname, a game against two hard bots
// clicked through to the victory screen, then the main menu, the leaderboard and the settings.
#include <gtest/gtest.h>

#include <QQmlProperty>
#include <QTest>
#include <string>

#include "game_window.h"
#include "glimmora_client/core/providers/identity_cell.h"
#include "glimmora_client/ui/game/game_page_state.h"
#include "scripted_player.h"

namespace glimmora {
namespace {

constexpr int kWaitMs = 5000;
// Long enough for a screen's staggered entrance to end, so a click lands where the control rests.
constexpr int kEntranceMs = 1600;

class WholeRun : public testing::Test {
 protected:
  QVariant read(const QString& objectName, const char* property) {
    return QQmlProperty::read(window.find(objectName), property);
  }

  // Waits for the screen stack's transition to end and for `objectName` to be its current page.
  void expectScreen(const QString& objectName) {
    QObject* stack = window.find("screenStack");
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
          auto* current = qvariant_cast<QObject*>(stack->property("currentItem"));
          return !stack->property("busy").toBool() && current != nullptr &&
                 current->objectName() == objectName;
        },
        kWaitMs))
        << "the screen never became " << objectName.toStdString();
  }

  int depth() { return read("screenStack", "depth").toInt(); }

  GameWindow window{"dark", QSize(1100, 700)};
};

TEST_F(WholeRun, NicknameTwoHardBotsPlayedToVictoryThenMenuLeaderboardAndSettings) {
  expectScreen("welcomePage");
  window.click(window.find("nicknameField"));
  for (char letter : std::string("Ada")) {
    QTest::keyClick(&window.window(), letter);
  }
  ASSERT_EQ(read("nicknameField", "text").toString(), "Ada");

  window.click(window.find("singlePlayerButton"));
  // A popup, not an item of the screen.
  QObject* dialog = nullptr;
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        dialog = window.window().findChild<QObject*>("botSetupDialog");
        return dialog != nullptr && dialog->property("opened").toBool();
      },
      kWaitMs));
  window.click(window.find("botCountChip2"));
  QQuickItem* box = window.find("difficultyBox");
  window.click(box);
  // Opened: done sliding in; shown: until it has faded out, and it takes the next click till then.
  auto list = [&](const char* state) {
    auto* popup = qvariant_cast<QObject*>(QQmlProperty::read(box, "popup"));
    return popup != nullptr && popup->property(state).toBool();
  };
  ASSERT_TRUE(QTest::qWaitFor([&] { return list("opened"); }, kWaitMs));
  // Standard is highlighted; one entry down is hard.
  window.pressKey(Qt::Key_Down);
  window.pressKey(Qt::Key_Return);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !list("visible"); }, kWaitMs));
  ASSERT_EQ(dialog->property("botCount").toInt(), 2);
  ASSERT_EQ(dialog->property("difficulty").toString(), "hard");
  window.click(window.find("startButton"));

  expectScreen("gamePage");
  QStringList names;
  for (const QVariant& seat : read("gamePage", "players").toList()) {
    names.append(seat.toMap()["name"].toString());
  }
  EXPECT_EQ(names, QStringList({"Ada", "HARD BOT 1", "HARD BOT 2"}));
  // The local player sits first, so no bot has started its pause yet.
  QQmlProperty::write(window.find("gamePage"), "botPauseMs", 1);

  ScriptedPlayer player(window);
  ScriptedPlayer::Run run = player.playToVictory();
  ASSERT_TRUE(run.failure.isEmpty()) << run.failure.toStdString();
  expectScreen("victoryPage");
  EXPECT_EQ(read("mainActionButton", "text").toString(), "PLAY AGAIN");
  RecordProperty("localTurns", run.turns);

  window.settle(kEntranceMs);
  window.click(window.find("mainMenuButton"));
  expectScreen("mainMenuPage");
  EXPECT_EQ(depth(), 1);
  window.settle(kEntranceMs);
  EXPECT_EQ(read("identityName", "text").toString(), "Ada");

  window.click(window.find("leaderboardButton"));
  expectScreen("leaderboardPage");
  window.click(window.find("backButton"));
  expectScreen("mainMenuPage");

  window.click(window.find("settingsButton"));
  expectScreen("settingsPage");
  window.click(window.find("backButton"));
  expectScreen("mainMenuPage");
  EXPECT_EQ(depth(), 1);
}

}  // namespace
}  // namespace glimmora
