// The welcome page's starts: the name and identity they set, the seats of a game against the
// computer, and the saved game it offers to continue.
#include <gtest/gtest.h>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <set>

#include "glimmora_client/core/providers/game_setup_notifier.h"
#include "glimmora_client/core/providers/identity_cell.h"
#include "glimmora_client/core/providers/identity_service.h"
#include "glimmora_client/core/providers/provider_container.h"
#include "glimmora_client/core/providers/saved_game_cell.h"
#include "glimmora_client/repository/local_game_file.h"
#include "glimmora_client/tests/game_services/save_fixture.h"
#include "glimmora_client/ui/game/game_view_data.h"
#include "glimmora_client/ui/welcome/saved_game_offer.h"
#include "glimmora_client/ui/welcome/setup_rules.h"
#include "glimmora_client/ui/welcome/single_player_seats.h"
#include "glimmora_client/ui/welcome/welcome_page_state.h"
#include "memory_preferences_store.h"

namespace glimmora {
namespace {

struct SeatsCase {
  int botCount;
  BotDifficulty difficulty;
  // One name per bot in seat order; the size also gives the expected number of seats less the
  // person.
  std::vector<std::string> botNames;
};

// Printed in test lists (the bytes gtest would print hold addresses, which change every run).
void PrintTo(const SeatsCase& c, std::ostream* out) {
  *out << c.botCount << " " << botDifficultyName(c.difficulty);
}

class SingleSeatsTest : public testing::TestWithParam<SeatsCase> {};

// The three numberings start apart: the first bot has id "bot_0", a name ending in 1 and avatar
// "2", because the person holds avatar "1".
TEST_P(SingleSeatsTest, LocalPlayerFirstThenNumberedBotsOfOneDifficulty) {
  const SeatsCase& c = GetParam();
  const std::vector<PlayerIdentity> seats = localGameSeats(
      {{"uuid-1", "Ada"}},
      std::vector<BotDifficulty>(static_cast<std::size_t>(c.botCount), c.difficulty));

  // Stops the test on a wrong count, since the loop below indexes the seats by the expected names.
  ASSERT_EQ(seats.size(), c.botNames.size() + 1);
  EXPECT_EQ(seats[0], PlayerIdentity("uuid-1", "Ada", "1", false));
  for (std::size_t i = 0; i < c.botNames.size(); ++i) {
    EXPECT_EQ(seats[i + 1], PlayerIdentity("bot_" + std::to_string(i), c.botNames[i],
                                           std::to_string(i + 2), true));
  }
}

INSTANTIATE_TEST_SUITE_P(
    BotCountsAndDifficulties, SingleSeatsTest,
    testing::Values(SeatsCase{1, BotDifficulty::easy, {"EASY BOT 1"}},
                    SeatsCase{2, BotDifficulty::standard, {"STD BOT 1", "STD BOT 2"}},
                    SeatsCase{3, BotDifficulty::hard, {"HARD BOT 1", "HARD BOT 2", "HARD BOT 3"}},
                    SeatsCase{3, BotDifficulty::easy, {"EASY BOT 1", "EASY BOT 2", "EASY BOT 3"}},
                    SeatsCase{1, BotDifficulty::hard, {"HARD BOT 1"}},
                    SeatsCase{2, BotDifficulty::expert, {"EXPERT BOT 1", "EXPERT BOT 2"}}),
    // Named for what they seat: "3_hard".
    [](const testing::TestParamInfo<SeatsCase>& info) {
      // Google Test wants these names unique and made of letters, digits and underscores; the
      // count and difficulty together differ in each case.
      return std::to_string(info.param.botCount) + "_" +
             std::string(botDifficultyName(info.param.difficulty));
    });

TEST(SingleSeatsTest, RefusesSeatsThatMakeNoGame) {
  const std::vector<BotDifficulty> fourBots(4, BotDifficulty::easy);
  // One person without bots is too few; with four bots there would be five seats; and two bots
  // without a person are refused although the number of seats would do.
  EXPECT_THROW(localGameSeats({{"u", "Ada"}}, {}), std::invalid_argument);
  EXPECT_THROW(localGameSeats({{"u", "Ada"}}, fourBots), std::invalid_argument);
  EXPECT_THROW(localGameSeats({}, {BotDifficulty::easy, BotDifficulty::hard}),
               std::invalid_argument);
}

class WelcomePageStateTest : public testing::Test {
 protected:
  WelcomePageStateTest() {
    state.setIdentityService(container.identityServiceProvider());
    state.setIdentity(container.identityProvider());
  }

  // Asks the container each time, so a test sees the identity as the last press left it.
  const OptionalIdentity& identity() { return container.identityProvider()->identity(); }

  // Declared before the state, so it is destroyed after it: the state is given pointers to the
  // container's providers.
  ProviderContainer container{std::make_shared<MemoryPreferencesStore>()};
  WelcomePageState state;
};

// Blanks count as typed: "   " and " Ada " are kept unchanged, and only the empty text is
// replaced.
TEST_F(WelcomePageStateTest, OnlyTheEmptyNicknameBecomesPlayerOne) {
  for (const QString& nickname : {QString(), QString("   "), QString(" Ada ")}) {
    state.startMultiplayer(nickname);
    // The identity is an optional, so the test must stop here before the lines below dereference
    // it.
    ASSERT_TRUE(identity().has_value());
    EXPECT_EQ(identity()->name(), nickname.isEmpty() ? "Player 1" : nickname.toStdString());
    EXPECT_EQ(identity()->avatarId(), "avatar_1");
    EXPECT_FALSE(identity()->isBot());
  }
}

// The name stays "Ada" throughout, so a repeated uuid could not be put down to a different name.
// Two rounds of two buttons give the four uuids.
TEST_F(WelcomePageStateTest, EveryPressOfEitherButtonGivesANewUuid) {
  std::set<std::string> uuids;
  QSignalSpy dialogs(&state, &WelcomePageState::botSetupRequested);
  for (int press = 0; press < 2; ++press) {
    state.startSinglePlayer("Ada");
    uuids.insert(identity()->uuid());
    state.startMultiplayer("Ada");
    uuids.insert(identity()->uuid());
  }
  EXPECT_EQ(uuids.size(), 4u);
  EXPECT_EQ(dialogs.size(), 2) << "only the single-player start asks for the bot setup";
}

TEST_F(WelcomePageStateTest, StartingTheGameSeatsTheLatestIdentityUnderTheTypedName) {
  QSignalSpy games(&state, &WelcomePageState::gameRequested);
  state.startSinglePlayer("");
  // One person and two bots, so the third difficulty, "expert", goes unused.
  state.startGame(1, {}, 2, {"standard", "hard", "expert"}, 60);

  ASSERT_EQ(games.size(), 1);
  EXPECT_EQ(games[0][1].toInt(), 60);
  const QVariantList players = games[0][0].toList();
  ASSERT_EQ(players.size(), 3);
  const QVariantMap local = players[0].toMap();
  EXPECT_EQ(local["uuid"].toString().toStdString(), identity()->uuid());
  EXPECT_EQ(local["name"], "Player 1");
  // The seat's avatar follows the seat number; the identity itself carries "avatar_1".
  EXPECT_EQ(local["avatarId"], "1");
  EXPECT_EQ(local["isBot"], false);
  EXPECT_EQ(players[1].toMap()["name"], "STD BOT 1");
  EXPECT_EQ(players[2].toMap()["name"], "HARD BOT 2");
  // The second bot, in the third seat: its id counts from 0, its name from 1 and its avatar from
  // the first seat, which gives "bot_1", "HARD BOT 2" and "3".
  EXPECT_EQ(players[2].toMap()["uuid"], "bot_1");
  EXPECT_EQ(players[2].toMap()["avatarId"], "3");
  EXPECT_EQ(players[2].toMap()["isBot"], true);
}

TEST_F(WelcomePageStateTest, BadChoicesOrNoIdentityStartNothing) {
  QSignalSpy games(&state, &WelcomePageState::gameRequested);
  const QStringList difficulties{"standard", "standard", "standard"};
  state.startGame(1, {}, 1, difficulties, 0);  // no start pressed yet: no identity
  state.startSinglePlayer("Ada");
  // Each call from here to the check has one bad choice: five seats, an unknown difficulty, a turn
  // length of 7 that is not accepted, and "ada ", which equals "Ada" once trimmed and compared
  // without case.
  state.startGame(1, {}, 4, difficulties, 0);
  state.startGame(1, {}, 1, {"impossible"}, 0);
  state.startGame(1, {}, 1, difficulties, 7);
  state.startGame(2, {"ada "}, 1, difficulties, 0);
  EXPECT_EQ(games.size(), 0);
  // The same call as the first one, now with an identity. It starts a game, so the first was
  // refused for the missing identity and the refusals left nothing behind.
  state.startGame(1, {}, 1, difficulties, 0);
  EXPECT_EQ(games.size(), 1);
}

TEST_F(WelcomePageStateTest, PeopleAtOneScreenSitFirstUnderTrimmedNamesAndTheSetupIsRemembered) {
  state.setGameSetup(container.gameSetupProvider());
  QSignalSpy games(&state, &WelcomePageState::gameRequested);
  state.startSinglePlayer("Ada");
  const QStringList names{"  Bo ", "李白", "unused"};
  const QStringList difficulties{"easy", "expert", "hard"};
  // Three people are the local player and the first two names, so the third name is passed along
  // but not seated.
  state.startGame(3, names, 1, difficulties, 30);

  ASSERT_EQ(games.size(), 1);
  const std::vector<PlayerIdentity> seats = seatsFromData(games[0][0].toList());
  ASSERT_EQ(seats.size(), 4u);
  EXPECT_EQ(seats[0], PlayerIdentity(identity()->uuid(), "Ada", "1", false));
  EXPECT_EQ(seats[1].name(), "Bo");
  EXPECT_EQ(seats[2].name(), "李白");
  EXPECT_FALSE(seats[1].isBot() || seats[2].isBot());
  EXPECT_NE(seats[1].uuid(), seats[2].uuid());
  EXPECT_NE(seats[1].uuid(), seats[0].uuid());
  // The bot's id and name count bots only, while its avatar counts seats: three people come first,
  // so it gets "4".
  EXPECT_EQ(seats[3], PlayerIdentity("bot_0", "EASY BOT 1", "4", true));

  // The next run's setup opens on these choices, the names as seated.
  const StoredGameSetup remembered{.people = 3,
                                   .names = {"Bo", "李白", "unused"},
                                   .bots = 1,
                                   .difficulties = difficulties,
                                   .turnSeconds = 30};
  // The first check reads the setup held in memory, the second loads it again through the settings
  // service, so a setup that was never stored would fail there.
  EXPECT_EQ(container.gameSetupProvider()->state(), remembered);
  EXPECT_EQ(container.settingsServiceProvider().loadGameSetup(), remembered);
}

struct SetupCase {
  const char* name;
  QStringList names;
  int bots;
  // Empty when the seats make a game.
  QString problem;
};

void PrintTo(const SetupCase& c, std::ostream* out) {
  *out << c.name;
}

class SetupRulesTest : public testing::TestWithParam<SetupCase> {
 protected:
  // The problems are texts in the chosen language, so the language has to be applied before
  // setupProblem() is asked.
  SetupRulesTest() { container.languageProvider(); }

  ProviderContainer container{std::make_shared<MemoryPreferencesStore>()};
};

// A case with several faults must give the first. A lone person's blank name is accepted, while a
// blank among several people is a problem.
TEST_P(SetupRulesTest, SaysTheFirstProblemOfTheSeats) {
  EXPECT_EQ(setupProblem(GetParam().names, GetParam().bots), GetParam().problem);
}

// The cases sit on both sides of each limit: 1 and 5 seats against 2 and 4, and 20 characters
// against 21. The clef takes two UTF-16 units, so its name has a size() of 42. In the case of
// equal names the message quotes the later one, trimmed.
INSTANTIATE_TEST_SUITE_P(
    Seats, SetupRulesTest,
    testing::Values(
        SetupCase{"alone", {"Ada"}, 0, "A game needs 2 to 4 seats and at least one player"},
        SetupCase{
            "fiveSeats", {"Ada", "Bo"}, 3, "A game needs 2 to 4 seats and at least one player"},
        SetupCase{"onlyBots", {}, 2, "A game needs 2 to 4 seats and at least one player"},
        SetupCase{"onePersonAsTyped", {"  "}, 1, ""},
        SetupCase{"blankName", {"Ada", " \t "}, 0, "Player 2 needs a name"},
        SetupCase{"blankFirstName", {"  ", "Bo"}, 1, "Player 1 needs a name"},
        SetupCase{"twentyCharacters", {"Ada", QString(20, QChar(0x674E))}, 0, ""},
        SetupCase{"twentyOneCharacters",
                  {"Ada", "Bo", QString("𝄞").repeated(21)},
                  1,
                  "Player 3's name is longer than 20 characters"},
        SetupCase{
            "sameNameOtherCase", {"Ada", "Bo", " ADA"}, 0, "Two players cannot both be called ADA"},
        SetupCase{"fourPeople", {"Ada", "Bo", "Cy", "李白"}, 0, ""}),
    [](const testing::TestParamInfo<SetupCase>& info) { return std::string(info.param.name); });

TEST_F(WelcomePageStateTest, ASavedGameIsContinuedAsThePersonItSeatedWithItsTurnLength) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("local-game.json"));
  LocalGameSave unlimited = test::savedGameUnderWay(4);
  // Zero stands for no turn limit. The test checks that it comes through as 0 instead of being
  // replaced by some default length.
  unlimited.turnSeconds = 0;
  unlimited.turnMillisLeft = 0;
  // Written before the container is given the path, so the save is there when the provider first
  // looks.
  LocalGameFile(path).write(encodeLocalGameSave(unlimited));
  ProviderContainer withSave{std::make_shared<MemoryPreferencesStore>()};
  withSave.setSavedGamePath(path);
  // Applied before the summary is read, since its words depend on the language.
  withSave.languageProvider();
  SavedGameOffer offer;
  offer.setIdentity(withSave.identityProvider());
  offer.setSavedGames(withSave.savedGameProvider());
  QSignalSpy continued(&offer, &SavedGameOffer::savedGameRequested);

  EXPECT_TRUE(withSave.savedGameProvider()->hasSave());
  EXPECT_EQ(offer.summary(), "Round 4 · 1 bot: Standard");
  offer.continueSavedGame();
  ASSERT_EQ(continued.size(), 1);
  EXPECT_EQ(continued[0][0].toList().size(), 2);
  EXPECT_EQ(continued[0][1].toInt(), 0) << "a game without a turn limit goes on without one";
  ASSERT_TRUE(withSave.identityProvider()->identity().has_value());
  // No start button was pressed in this test, so the identity can only come from the person seated
  // in the save.
  EXPECT_EQ(*withSave.identityProvider()->identity(), PlayerIdentity("p0", "Åda 李", "1"));

  withSave.savedGameProvider()->abandon();
  // The file is removed in the background, so the test waits before it looks at the disk.
  withSave.savedGameProvider()->autosave()->waitForWrites();
  EXPECT_FALSE(withSave.savedGameProvider()->hasSave());
  EXPECT_TRUE(offer.summary().isEmpty());
  EXPECT_FALSE(QFile::exists(path));
  // With the save gone the offer asks for nothing, and the count stays at the one request made
  // above.
  offer.continueSavedGame();
  EXPECT_EQ(continued.size(), 1);
}

struct SummaryCase {
  const char* name;
  std::vector<PlayerIdentity> seats;
  QString summary;
};

void PrintTo(const SummaryCase& c, std::ostream* out) {
  *out << c.name;
}

// The summary is tested on its own, without a file or an offer; the container is needed only for
// the language.
class SavedGameSummaryTest : public testing::TestWithParam<SummaryCase> {
 protected:
  // Applies the system's language, English in the tests.
  SavedGameSummaryTest() { container.languageProvider(); }

  ProviderContainer container{std::make_shared<MemoryPreferencesStore>()};
};

// The people are named only when several share the screen; the bots' strength is said once when
// they all play alike.
TEST_P(SavedGameSummaryTest, SaysTheRoundThePeopleAndTheBotsDifficulties) {
  const SummaryCase& c = GetParam();
  LocalGameSave save = test::savedGameUnderWay(7);
  // Only the list of players is replaced. The round still comes from the fixture, which is why
  // each expected text starts with "Round 7".
  save.state = save.state.copyWith({.players = SharedList<PlayerIdentity>(c.seats)});
  EXPECT_EQ(savedGameSummary(save), c.summary);
}

PlayerIdentity person(const std::string& name) {
  return PlayerIdentity("id-" + name, name, "1");
}

// A seat carries no difficulty of its own, so the summary has to get it from the bot's name: "STD
// BOT 1" gives "Standard".
PlayerIdentity bot(const std::string& name) {
  return PlayerIdentity("bot-" + name, name, "2", true);
}

INSTANTIATE_TEST_SUITE_P(
    Seats, SavedGameSummaryTest,
    testing::Values(
        SummaryCase{"oneBot", {person("Ada"), bot("HARD BOT 1")}, "Round 7 · 1 bot: Hard"},
        SummaryCase{"botsAlike",
                    {person("Ada"), bot("EASY BOT 1"), bot("EASY BOT 2"), bot("EASY BOT 3")},
                    "Round 7 · 3 bots: Easy"},
        SummaryCase{"botsApart",
                    {person("Ada"), bot("EASY BOT 1"), bot("EXPERT BOT 2")},
                    "Round 7 · 2 bots: Easy, Expert"},
        SummaryCase{"peopleAndBot",
                    {person("Ada"), person("李白"), bot("STD BOT 1")},
                    "Round 7 · Ada, 李白 · 1 bot: Standard"},
        SummaryCase{"peopleOnly", {person("Ada"), person("Bo")}, "Round 7 · Ada, Bo"}),
    [](const testing::TestParamInfo<SummaryCase>& info) { return std::string(info.param.name); });

// Covers a cell without a path, which has no autosave at all, and a cell whose file cannot be
// read.
TEST(SavedGameCellTest, WithoutAFileNothingIsOfferedOrKeptAndADamagedSaveIsToldOnce) {
  SavedGameCell none{QString()};
  EXPECT_FALSE(none.hasSave());
  EXPECT_EQ(none.autosave(), nullptr);

  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("local-game.json"));
  QFile damaged(path);
  ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
  // The closing brace is missing, so the text does not parse as JSON although it starts like a
  // save.
  damaged.write("{\"format\":\"glimmora-local-game\"");
  // Closed first, so the bytes are on the disk before the cell reads them.
  damaged.close();
  SavedGameCell cell{path};
  // A damaged save counts as no save, so there is nothing to continue; the damage is reported
  // separately.
  EXPECT_FALSE(cell.hasSave());
  EXPECT_TRUE(cell.saveWasDamaged());
  // The report stays until it is acknowledged, and then this cell does not repeat it.
  cell.acknowledgeDamage();
  EXPECT_FALSE(cell.saveWasDamaged());
  // A second cell on the same path stands for the next run: the first one moved the bad file away,
  // so no damage is found again.
  EXPECT_FALSE(SavedGameCell{path}.saveWasDamaged()) << "set aside, not read again";
}

}  // namespace
}  // namespace glimmora
