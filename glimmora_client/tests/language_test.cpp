// The language of the screens: which one a first run speaks, which one is loaded and stored, that
// a change applies at once to an open screen, and a walk through every screen on a first run on an
// English and on a Chinese system, the game screen with its log, dialog and rules page and the
// victory screen included, that looks for texts left in the other language.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QPointer>
#include <QQuickItem>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>
#include <functional>

#include "fake_server_connection.h"
#include "glimmora_client/core/providers/identity_service.h"
#include "glimmora_client/core/providers/language_notifier.h"
#include "glimmora_client/core/providers/provider_container.h"
#include "glimmora_client/testing/app_window.h"
#include "glimmora_client/testing/lobby_screen.h"
#include "glimmora_client/ui/game/game_page_state.h"
#include "glimmora_client/ui/lobby/lobby_page_state.h"
#include "glimmora_client/ui/shell/qml_setup.h"
#include "memory_preferences_store.h"

namespace glimmora {
namespace {

using Language = LanguageNotifier::Language;

constexpr int kWaitMs = 10000;

QString translated(const char* context, const char* text) {
  return QCoreApplication::translate(context, text);
}

const QLocale kEnglishSystem(QLocale::English, QLocale::UnitedStates);
const QLocale kChineseSystem(QLocale::Chinese, QLocale::China);

TEST(LanguageNotifierTest, ASystemsLanguageIsTheFirstOfItsPreferredOnesThatTheScreensSpeak) {
  const std::vector<std::pair<QString, Language>> cases = {
      {"en_US", Language::English},
      {"en_GB", Language::English},
      {"zh_CN", Language::SimplifiedChinese},
      {"zh_TW", Language::SimplifiedChinese},
      {"zh_SG", Language::SimplifiedChinese},
      {"fr_FR", Language::English},
      {"C", Language::English},
  };
  for (const auto& [locale, expected] : cases) {
    EXPECT_EQ(LanguageNotifier::spokenIn(QLocale(locale)), expected) << locale.toStdString();
  }
}

TEST(LanguageNotifierTest, StartsFromTheStoredLanguageOrElseTheSystems) {
  struct Case {
    QVariant stored;
    QLocale system;
    Language expected;
  };
  // "default" is what earlier versions stored for the texts as written, which mixed both
  // languages; it loads as the system's language, as any other unknown value does.
  const Case cases[] = {
      {QVariant(), kEnglishSystem, Language::English},
      {QVariant(), kChineseSystem, Language::SimplifiedChinese},
      {"default", kEnglishSystem, Language::English},
      {"default", kChineseSystem, Language::SimplifiedChinese},
      {"en", kChineseSystem, Language::English},
      {"zh_CN", kEnglishSystem, Language::SimplifiedChinese},
      {"tlh", kChineseSystem, Language::SimplifiedChinese},
      {QStringList{"en", "x"}, kEnglishSystem, Language::English},
  };
  for (const Case& c : cases) {
    auto store = std::make_shared<MemoryPreferencesStore>();
    if (c.stored.isValid()) {
      store->values.insert("language", c.stored);
    }
    ProviderContainer container(store, c.system);
    const std::string shown =
        c.stored.toString().toStdString() + " on " + c.system.name().toStdString();
    EXPECT_EQ(container.languageProvider()->state(), c.expected) << shown;
    // The language applies from the start, and loading it stores nothing.
    EXPECT_EQ(translated("glimmora::ServerReachabilityCheck", "Connecting..."),
              c.expected == Language::English ? "Connecting..." : "正在连接……")
        << shown;
    EXPECT_EQ(store->values.value("language"), c.stored) << shown;
  }
}

TEST(LanguageNotifierTest, AChoiceAppliesAtOnceAndSurvivesARestart) {
  auto store = std::make_shared<MemoryPreferencesStore>();
  {
    ProviderContainer container(store, kEnglishSystem);
    EXPECT_EQ(translated("glimmora::ServerReachabilityCheck", "Connecting..."), "Connecting...");
    container.languageProvider()->setLanguage(Language::SimplifiedChinese);
    EXPECT_EQ(translated("glimmora::ServerReachabilityCheck", "Connecting..."), "正在连接……");
    EXPECT_EQ(store->values.value("language"), "zh_CN");
  }
  // The container's translation goes with it.
  EXPECT_EQ(translated("glimmora::ServerReachabilityCheck", "Connecting..."), "Connecting...");

  ProviderContainer nextRun(store, kEnglishSystem);
  EXPECT_EQ(nextRun.languageProvider()->state(), Language::SimplifiedChinese);
  EXPECT_EQ(translated("glimmora::ServerReachabilityCheck", "Connecting..."), "正在连接……");
  nextRun.languageProvider()->setLanguage(Language::English);
  EXPECT_EQ(translated("glimmora::ServerReachabilityCheck", "Connecting..."), "Connecting...");
  EXPECT_EQ(store->values.value("language"), "en");
}

TEST(LanguageNotifierTest, AFailedStoreStillChangesTheLanguage) {
  auto store = std::make_shared<MemoryPreferencesStore>();
  store->failWrites = true;
  ProviderContainer container(store, kChineseSystem);
  container.languageProvider()->setLanguage(Language::English);
  EXPECT_EQ(container.languageProvider()->state(), Language::English);
  EXPECT_EQ(translated("WelcomePage", "多人大厅"), "Multiplayer Lobby");
}

// The texts marked as the same in every language: the Invariant context of a translation file.
QSet<QString> invariantTexts() {
  QFile file(QStringLiteral(GLIMMORA_TRANSLATIONS_DIR) + "/glimmora_zh_CN.ts");
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  QXmlStreamReader xml(&file);
  QSet<QString> texts;
  bool invariant = false;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement() && xml.name() == u"name") {
      invariant = xml.readElementText() == "Invariant";
    } else if (invariant && xml.isStartElement() && xml.name() == u"source") {
      texts.insert(xml.readElementText());
    }
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  return texts;
}

struct ShownText {
  QString text;
  QString objectName;
};

// Every text drawn by a visible label under the item, without the markup of a styled text; what
// the player typed into a field is not the screen's text.
void collectTexts(QQuickItem& item, std::vector<ShownText>& texts) {
  if (!item.isVisible() || item.opacity() == 0) {
    return;
  }
  if (item.inherits("QQuickText")) {
    static const QRegularExpression markup(QStringLiteral("<[^>]*>"));
    const QString text = item.property("text").toString().remove(markup);
    if (!text.isEmpty()) {
      texts.push_back({text, item.objectName()});
    }
  }
  for (QQuickItem* child : item.childItems()) {
    collectTexts(*child, texts);
  }
}

// The real window with its screen stack, over settings in memory.
class ScreenLanguagesTest : public testing::Test {
 protected:
  // A first run on a system of the locale: nothing stored yet.
  void start(const QLocale& system) {
    // Once per run: the style cannot change after the first QML has loaded.
    static const bool prepared = (prepareQmlApplication(), true);
    Q_UNUSED(prepared);
    app_ = std::make_unique<AppWindow>("dark", QSize(1280, 800), QString(), store_, system);
    app_->waitForPage("welcomePage");
    stack_ = app_->find("screenStack");
  }

  ProviderContainer& container() { return app_->container(); }

  void click(const char* name) { app_->click(app_->find(name)); }

  void stackCall(const QString& call) { app_->callStack(call); }

  // What the current screen shows once everything fading or sliding in has arrived.
  std::vector<ShownText> currentTexts() const {
    auto* screen = stack_->property("currentItem").value<QQuickItem*>();
    app_->waitForAnimations(*screen);
    std::vector<ShownText> texts;
    collectTexts(*screen, texts);
    return texts;
  }

  // The texts of the dialog once it has opened; `dismiss` closes it again.
  std::vector<ShownText> dialogTexts(const char* name, const std::function<void()>& dismiss) {
    std::vector<ShownText> texts;
    QPointer<QObject> dialog = app_->waitForDialog(name);
    auto* content = dialog->property("contentItem").value<QQuickItem*>()->parentItem();
    app_->waitForAnimations(*dialog);
    collectTexts(*content, texts);
    dismiss();
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return !dialog || !dialog->property("visible").toBool(); }, kWaitMs));
    return texts;
  }

  // Each screen around the game, opened the way a player opens it, with the texts it shows.
  std::map<QString, std::vector<ShownText>> walkScreens(const QString& playerName) {
    std::map<QString, std::vector<ShownText>> screens;
    screens["welcome"] = currentTexts();

    click("singlePlayerButton");
    // The dialog is made for each opening and destroyed when it closes.
    screens["bot setup"] = dialogTexts("botSetupDialog", [&] { click("cancelButton"); });

    const QString module = "qrc:/qt/qml/Glimmora/ui/";
    stackCall("push(\"" + module + "lobby/LobbyPage.qml\")");
    screens["lobby"] = currentTexts();
    stackCall("pop()");
    click("settingsButton");
    app_->waitForStack();
    screens["settings"] = currentTexts();
    stackCall("pop()");

    container().identityServiceProvider()->setIdentity(playerName, "avatar_1");
    stackCall("replace(null, \"" + module + "menu/MainMenuPage.qml\")");
    // The menu's buttons fade in one after another; the settings button comes last.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
          auto* last = stack_->property("currentItem")
                           .value<QObject*>()
                           ->findChild<QObject*>("settingsButton");
          return last != nullptr && last->property("opacity").toDouble() == 1.0;
        },
        kWaitMs));
    screens["menu"] = currentTexts();
    stackCall("push(\"" + module + "leaderboard/LeaderboardPage.qml\")");
    screens["leaderboard"] = currentTexts();
    walkGame(module, playerName, screens);
    return screens;
  }

  // A local game against a bot, one move of each side in: the board with its log, an opponent's
  // detail, the card dialog; the rules page over it (F1); then the victory screen.
  void walkGame(const QString& module, const QString& playerName,
                std::map<QString, std::vector<ShownText>>& screens) {
    const QString uuid = container().identityProvider()->uuid();
    stackCall("replace(null, \"" + module + "game/GamePage.qml\", {botPauseMs: 1, players: [" +
              "{uuid: \"" + uuid + "\", name: \"" + playerName +
              "\", avatarId: \"1\", isBot: false}," +
              "{uuid: \"bot_0\", name: \"EASY BOT 1\", avatarId: \"2\", isBot: true}]})");
    auto* page = stack_->property("currentItem").value<QQuickItem*>();
    auto* game = page->property("pageState").value<GamePageState*>();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return game->hasState() && game->board().isMyTurn(); }, kWaitMs));
    for (const char* gem : {"red", "blue", "green"}) {
      game->selection().takeGem(gem);
    }
    game->selection().confirm();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
          return game->log().entries().rowCount() == 2 && game->board().isMyTurn() &&
                 !game->isProcessing();
        },
        kWaitMs));
    game->pointer().hoverOpponent("bot_0");
    screens["game"] = currentTexts();
    game->pointer().leaveOpponent();

    game->selection().tapCard(game->board()
                                  .tier1Cards()
                                  ->data(game->board().tier1Cards()->index(0), Qt::UserRole)
                                  .toString());
    screens["card dialog"] = dialogTexts("cardDialog", [&] { app_->pressKey(Qt::Key_Escape); });

    page->forceActiveFocus();
    app_->pressKey(Qt::Key_F1);
    app_->waitForStack();
    screens["rules"] = currentTexts();

    stackCall("replace(null, \"" + module + "game/VictoryPage.qml\", {standings: [" +
              "{rank: 1, playerId: \"" + uuid + "\", name: \"" + playerName +
              "\", points: 16, cards: 12, nobles: 1, isLocal: true}," +
              "{rank: 2, playerId: \"bot_0\", name: \"" + playerName +
              "\", points: 9, cards: 8, nobles: 0}], replayPlayers: []})");
    screens["victory"] = currentTexts();
  }

  std::shared_ptr<MemoryPreferencesStore> store_ = std::make_shared<MemoryPreferencesStore>();
  std::unique_ptr<AppWindow> app_;
  QObject* stack_ = nullptr;
};

const QRegularExpression kCjk(
    QStringLiteral("[\\x{3000}-\\x{303F}\\x{4E00}-\\x{9FFF}\\x{FF00}-\\x{FFEF}]"));
const QRegularExpression kLatin(QStringLiteral("[A-Za-z]"));

TEST_F(ScreenLanguagesTest, AFirstRunOnAnEnglishSystemShowsNoChineseCharacter) {
  start(kEnglishSystem);
  EXPECT_EQ(container().languageProvider()->state(), Language::English);
  const QSet<QString> invariant = invariantTexts();
  for (const auto& [screen, texts] : walkScreens("Ada")) {
    EXPECT_FALSE(texts.empty()) << screen.toStdString();
    for (const ShownText& shown : texts) {
      // The languages' own names on the settings page are the same in every language.
      if (!invariant.contains(shown.text)) {
        EXPECT_FALSE(kCjk.match(shown.text).hasMatch())
            << screen.toStdString() << ": " << shown.text.toStdString();
      }
    }
  }
}

TEST_F(ScreenLanguagesTest, AFirstRunOnAChineseSystemShowsOnlyMarkedTextsInLatinLetters) {
  start(kChineseSystem);
  EXPECT_EQ(container().languageProvider()->state(), Language::SimplifiedChinese);
  const QSet<QString> invariant = invariantTexts();
  for (const auto& [screen, texts] : walkScreens("艾达")) {
    EXPECT_FALSE(texts.empty()) << screen.toStdString();
    for (const ShownText& shown : texts) {
      if (invariant.contains(shown.text)) {
        continue;
      }
      EXPECT_FALSE(kLatin.match(shown.text).hasMatch())
          << screen.toStdString() << ": " << shown.text.toStdString();
    }
  }
}

TEST_F(ScreenLanguagesTest, AChangeOnTheSettingsPageRetitlesItAtOnceAndIsStored) {
  start(kEnglishSystem);
  click("settingsButton");
  app_->waitForStack();
  const auto titleShown = [&](const QString& title) {
    const std::vector<ShownText> texts = currentTexts();
    return std::any_of(texts.begin(), texts.end(),
                       [&](const ShownText& shown) { return shown.text == title; });
  };
  EXPECT_TRUE(titleShown("Settings"));
  QObject* box = app_->find("languageBox");
  // Only the two languages are offered.
  EXPECT_EQ(box->property("count"), 2);
  EXPECT_EQ(box->property("displayText"), "English");

  // As the box's popup does when 简体中文 is picked.
  box->setProperty("currentIndex", 1);
  QMetaObject::invokeMethod(box, "activated", Q_ARG(int, 1));
  ASSERT_TRUE(QTest::qWaitFor([&] { return titleShown("设置"); }, kWaitMs));
  EXPECT_EQ(container().languageProvider()->state(), Language::SimplifiedChinese);
  EXPECT_EQ(store_->values.value("language"), "zh_CN");
  EXPECT_EQ(box->property("displayText"), "简体中文");
}

// The lobby's states as a scripted server leads it through them: connected, a room of one's own
// with its members, a room joined, and the room offered back after a dropped connection. The
// room's code, the player's id and the players' names are the server's and the players' own: they
// may be written in any script, and are taken out of a text before it is looked at.
class LobbyLanguagesTest : public ScreenLanguagesTest {
 protected:
  std::map<QString, std::vector<ShownText>> walkLobby(const QStringList& names) {
    app_->setLocalPlayer(PlayerIdentity("local-player", names[0].toStdString(), "1", false));
    FakeServerConnection* connection = nullptr;
    openLobby(*app_).setConnectionFactory([&connection](const QString&) {
      auto made = std::make_unique<FakeServerConnection>();
      connection = made.get();
      return made;
    });
    std::map<QString, std::vector<ShownText>> screens;
    const auto connect = [&] {
      click("connectButton");
      connection->serverSends("login_ack", {{"playerId", kPlayerId}});
    };
    connect();
    app_->find("connectedStatus");
    screens["lobby connected"] = currentTexts();

    click("createRoomButton");
    connection->serverSends("room_created", {{"roomId", kRoomId}});
    Json players = Json::array();
    for (int seat = 0; seat < names.size(); ++seat) {
      players.push_back({{"uuid", seat == 0 ? kPlayerId : "p" + std::to_string(seat)},
                         {"name", names[seat].toStdString()},
                         {"avatarId", "1"},
                         {"isBot", false}});
    }
    connection->serverSends("room_update",
                            {{"roomId", kRoomId}, {"hostId", kPlayerId}, {"players", players}});
    app_->find("hostMark");
    screens["lobby host"] = currentTexts();

    emit connection->connectionFailed("closed");
    connect();
    app_->find("rejoinRoomButton");
    screens["lobby rejoin"] = currentTexts();

    app_->click(app_->find("roomIdField"));
    app_->type(kRoomId);
    click("joinButton");
    connection->serverSends("joined_room", {{"roomId", kRoomId}});
    app_->find("roomBox");
    screens["lobby guest"] = currentTexts();
    return screens;
  }

  // Fails on each text that shows `other` once the names given are taken out.
  static void expectNone(const std::map<QString, std::vector<ShownText>>& screens,
                         const QRegularExpression& other, QStringList allowed) {
    allowed << kPlayerId << kRoomId;
    for (const auto& [screen, texts] : screens) {
      EXPECT_FALSE(texts.empty()) << screen.toStdString();
      for (const ShownText& shown : texts) {
        QString rest = shown.text;
        for (const QString& value : std::as_const(allowed)) {
          rest.remove(value);
        }
        EXPECT_FALSE(other.match(rest).hasMatch())
            << screen.toStdString() << ": " << shown.text.toStdString();
      }
    }
  }

  static constexpr const char* kPlayerId = "local-player";
  static constexpr const char* kRoomId = "K7Q2XW";
};

TEST_F(LobbyLanguagesTest, OnAnEnglishSystemNoStateShowsAChineseCharacter) {
  start(kEnglishSystem);
  expectNone(walkLobby({"Ada", "Bo"}), kCjk, {});
}

TEST_F(LobbyLanguagesTest, OnAChineseSystemNoStateShowsLatinLettersButNamesAndCodes) {
  start(kChineseSystem);
  const QStringList names = {"Ada", "Bo"};
  expectNone(walkLobby(names), kLatin, names);
}

}  // namespace
}  // namespace glimmora
