// Runs as a person makes them, in the real window: launch, nickname, a game against two hard bots
// clicked through to the victory screen, then the main menu, the leaderboard and the settings; and
// a saved game offered at launch, continued, left unfinished, offered again and abandoned.
#include <gtest/gtest.h>

#include <QFile>
#include <QQmlProperty>
#include <QTest>

#include "glimmora_client/core/providers/identity_cell.h"
#include "glimmora_client/core/providers/saved_game_cell.h"
#include "glimmora_client/repository/local_game_file.h"
#include "glimmora_client/testing/game_screen.h"
#include "glimmora_client/tests/game_services/save_fixture.h"
#include "glimmora_client/ui/game/game_page_state.h"
#include "glimmora_shared/logic/utils/hidden_cards.h"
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

  int depth() { return read("screenStack", "depth").toInt(); }

  AppWindow window;
};

TEST_F(WholeRun, NicknameTwoHardBotsPlayedToVictoryThenMenuLeaderboardAndSettings) {
  window.waitForPage("welcomePage");
  window.click(window.find("nicknameField"));
  window.type("Ada");
  ASSERT_EQ(read("nicknameField", "text").toString(), "Ada");

  window.click(window.find("singlePlayerButton"));
  QObject* dialog = window.waitForDialog("botSetupDialog");
  window.click(window.find("botCountChip2"));
  // Each bot has its own box; standard is highlighted, one entry down is hard, one up easy.
  auto choose = [&](const char* boxName, Qt::Key key) {
    QQuickItem* box = window.find(boxName);
    window.click(box);
    // Opened: done sliding in; shown: until it has faded out, and it takes the next click till
    // then.
    auto list = [&](const char* state) {
      auto* popup = qvariant_cast<QObject*>(QQmlProperty::read(box, "popup"));
      return popup != nullptr && popup->property(state).toBool();
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return list("opened"); }, kWaitMs));
    window.pressKey(key);
    window.pressKey(Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !list("visible"); }, kWaitMs));
  };
  ASSERT_NO_FATAL_FAILURE(choose("difficultyBox0", Qt::Key_Down));
  ASSERT_NO_FATAL_FAILURE(choose("difficultyBox1", Qt::Key_Up));
  ASSERT_EQ(dialog->property("bots").toInt(), 2);
  ASSERT_EQ(dialog->property("difficulties").toStringList(),
            QStringList({"hard", "easy", "standard"}));
  window.click(window.find("startButton"));

  window.waitForPage("gamePage");
  QStringList names;
  for (const QVariant& seat : read("gamePage", "players").toList()) {
    names.append(seat.toMap()["name"].toString());
  }
  EXPECT_EQ(names, QStringList({"Ada", "HARD BOT 1", "EASY BOT 2"}));
  // The local player sits first, so no bot has started its pause yet.
  QQmlProperty::write(window.find("gamePage"), "botPauseMs", 1);

  ScriptedPlayer player(window);
  ScriptedPlayer::Run run = player.playToVictory();
  ASSERT_TRUE(run.failure.isEmpty()) << run.failure.toStdString();
  window.waitForPage("victoryPage");
  EXPECT_EQ(read("mainActionButton", "text").toString(), "PLAY AGAIN");
  RecordProperty("localTurns", run.turns);

  window.settle(kEntranceMs);
  window.click(window.find("mainMenuButton"));
  window.waitForPage("mainMenuPage");
  EXPECT_EQ(depth(), 1);
  window.settle(kEntranceMs);
  EXPECT_EQ(read("identityName", "text").toString(), "Ada");

  window.click(window.find("leaderboardButton"));
  window.waitForPage("leaderboardPage");
  window.click(window.find("backButton"));
  window.waitForPage("mainMenuPage");

  window.click(window.find("settingsButton"));
  window.waitForPage("settingsPage");
  window.click(window.find("backButton"));
  window.waitForPage("mainMenuPage");
  EXPECT_EQ(depth(), 1);
}

TEST(WholeRunWithASave, TheSavedGameIsContinuedLeftOfferedAgainAndAbandoned) {
  const LocalGameSave saved = test::savedGameUnderWay(4);
  AppWindow window(QStringLiteral("dark"), {1100, 700}, {}, nullptr, QLocale::system(),
                   encodeLocalGameSave(saved));
  window.waitForPage("welcomePage");
  window.settle(kEntranceMs);
  EXPECT_EQ(QQmlProperty::read(window.find("continueSummary"), "text").toString(),
            "Round 4 · 1 bot: Standard");

  window.click(window.find("continueButton"));
  window.waitForPage("gamePage");
  auto& page = window.pageState<GamePageState>("gamePage");
  ASSERT_TRUE(page.state().has_value());
  // As the person sees it: the bot's card from the pile is its tier's back.
  EXPECT_EQ(*page.state(), stateSeenBy(saved.state, 0));
  EXPECT_EQ(page.turnDuration(), 45);
  EXPECT_EQ(window.container().identityProvider()->identity(), saved.state.players()[0]);

  // Left unfinished: kept with the time its turn had left, and offered again.
  window.callStack(QStringLiteral("pop()"));
  window.waitForPage("welcomePage");
  SavedGameCell& cell = *window.container().savedGameProvider();
  cell.autosave()->waitForWrites();
  LocalGameFile::Loaded kept = LocalGameFile(window.savedGamePath()).load();
  ASSERT_TRUE(kept.save.has_value());
  EXPECT_EQ(kept.save->state, saved.state);
  EXPECT_EQ(kept.save->piles, saved.piles);
  EXPECT_GT(kept.save->turnMillisLeft, 0);
  EXPECT_LE(kept.save->turnMillisLeft, saved.turnMillisLeft);
  window.settle(kEntranceMs);
  ASSERT_NE(window.tryFind("continueButton"), nullptr);

  window.click(window.find("abandonButton"));
  window.waitForDialog("abandonDialog");
  window.click(window.find("confirmAbandonButton"));
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return window.tryFind("continueButton") == nullptr; }, kWaitMs));
  cell.autosave()->waitForWrites();
  EXPECT_FALSE(QFile::exists(window.savedGamePath()));
}

}  // namespace
}  // namespace glimmora
