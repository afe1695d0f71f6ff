// The settings store on a real INI file: defaults, round trips across runs, wrong types and
// damaged files.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "glimmora_client/core/persistence/qsettings_preferences_store.h"
#include "glimmora_client/core/persistence/settings_service.h"
#include "glimmora_client/core/persistence/stored_game_setup.h"

namespace glimmora {
namespace {

// Checks SettingsService on top of QSettingsPreferencesStore with INI files in a temporary folder
// that goes away with the fixture. A test saves through a service or puts raw text in place with
// writeFile before serviceAt opens it, then reads back through the same service, or through
// nextRun when the question is what reached the disk. Plain settings are expected back unchecked
// as long as their type fits, and a wrong type makes the load throw. The game setup differs: the
// parameterised fixture derived from this one feeds it damaged text and expects values within
// bounds instead of an error.
class SettingsServiceTest : public testing::Test {
 protected:
  QString path(const QString& name = "settings.ini") const { return dir_.filePath(name); }

  // The stores stay open until the test ends, as the client's store stays open for the run.
  SettingsService serviceAt(const QString& file) {
    // The fixture shares ownership with the service, so a store outlives a temporary service such
    // as serviceAt(path()).saveGameSetup(...) and can still be flushed by nextRun.
    stores_.push_back(std::make_shared<QSettingsPreferencesStore>(file));
    return SettingsService(stores_.back());
  }

  // A later run sees only what reached the disk: every open store is flushed, as on a quit, and
  // the file is copied to a path this process has never opened, which defeats QSettings'
  // in-process cache.
  SettingsService nextRun(const QString& file = "settings.ini") {
    // The store delays its writes, so copying without this flush could miss the latest changes.
    for (const auto& store : stores_) {
      store->flush();
    }
    // The counter gives run1.ini, run2.ini and so on. QFile::copy refuses to overwrite, so each
    // run needs a fresh name.
    const QString copy = path(QString("run%1.ini").arg(++runs_));
    // Copies the named file, by default settings.ini, and not the previous copy. A test can
    // therefore go on saving through its first service and call nextRun again.
    EXPECT_TRUE(QFile::copy(path(file), copy));
    return serviceAt(copy);
  }

  void writeFile(const QByteArray& content, const QString& file = "settings.ini") const {
    // Closed on leaving this function, which puts the content on disk before a store opens the
    // file.
    QFile out(path(file));
    // A fatal assertion in a helper leaves only the helper; the calling test carries on.
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(content);
  }

  // Declared before stores_ so that it is destroyed after them: a store writes pending changes
  // when it closes and needs the folder to be there still.
  QTemporaryDir dir_;
  std::vector<std::shared_ptr<QSettingsPreferencesStore>> stores_;
  int runs_ = 0;
};

TEST_F(SettingsServiceTest, FirstRunGivesEveryDefaultAndWritesNothing) {
  const SettingsService service = serviceAt(path());
  EXPECT_EQ(service.loadThemeMode(), std::nullopt);
  EXPECT_EQ(service.loadAudioSettings().bgm, 0.5);
  EXPECT_EQ(service.loadAudioSettings().sfx, 0.8);
  EXPECT_TRUE(service.loadVisualSettings());
  EXPECT_TRUE(service.loadGemMarks());
  EXPECT_EQ(service.loadTurnDuration(), 45);
  EXPECT_TRUE(service.loadTurnAlert());
  EXPECT_EQ(service.loadServerConfig(), "ws://localhost:8080");
  EXPECT_EQ(service.loadIdentity().name, std::nullopt);
  EXPECT_EQ(service.loadIdentity().avatar, std::nullopt);
  // Without the flush, a write still waiting for its delay would go unnoticed by the check below.
  stores_.back()->flush();
  EXPECT_FALSE(QFile::exists(path()));
}

TEST_F(SettingsServiceTest, EveryKeySurvivesARestartUnchecked) {
  SettingsService service = serviceAt(path());
  // Out-of-range and malformed values are stored as they are.
  service.saveThemeMode("sepia");
  service.saveAudioSettings(1.5, 0.0);
  service.saveVisualSettings(false);
  service.saveGemMarks(false);
  service.saveTurnDuration(-7);
  service.saveTurnAlert(false);
  service.saveServerConfig("not a url, really");

  // The first reader shares the store that took the saves and the second reads the copied file, so
  // the same expectations cover memory and disk.
  for (const SettingsService& reader : {service, nextRun()}) {
    EXPECT_EQ(reader.loadThemeMode(), "sepia");
    EXPECT_EQ(reader.loadAudioSettings().bgm, 1.5);
    EXPECT_EQ(reader.loadAudioSettings().sfx, 0.0);
    EXPECT_FALSE(reader.loadVisualSettings());
    EXPECT_FALSE(reader.loadGemMarks());
    EXPECT_EQ(reader.loadTurnDuration(), -7);
    EXPECT_FALSE(reader.loadTurnAlert());
    EXPECT_EQ(reader.loadServerConfig(), "not a url, really");
  }
}

TEST_F(SettingsServiceTest, RealsWithoutFractionAndFractionalRealsSurviveARestart) {
  SettingsService service = serviceAt(path());
  // 1.0 must load as a real even if its text has no fraction. 0.1 + 0.2 is not the same double as
  // 0.3, so the exact comparison fails if the text drops digits.
  service.saveAudioSettings(1.0, 0.1 + 0.2);
  const AudioSettings loaded = nextRun().loadAudioSettings();
  EXPECT_EQ(loaded.bgm, 1.0);
  EXPECT_EQ(loaded.sfx, 0.1 + 0.2);
}

TEST_F(SettingsServiceTest, SavingOneVolumeRewritesTheOther) {
  writeFile("[General]\nbgm_volume=0.25\nsfx_volume=0.75\n");
  // Both volumes are passed in one call: 0.25 repeats the stored music volume while the other goes
  // from 0.75 to 0.4.
  serviceAt(path()).saveAudioSettings(0.25, 0.4);
  EXPECT_EQ(nextRun().loadAudioSettings().sfx, 0.4);
}

TEST_F(SettingsServiceTest, StoredIdentityIsReadButNeverWritten) {
  writeFile("[General]\nplayer_name=Ada\nplayer_avatar=avatar_3\n");
  const StoredIdentity identity = serviceAt(path()).loadIdentity();
  EXPECT_EQ(identity.name, "Ada");
  EXPECT_EQ(identity.avatar, "avatar_3");
}

// Pairs one raw INI line with the load that must reject it.
struct WrongType {
  const char* line;
  std::function<void(const SettingsService&)> load;
};

TEST_F(SettingsServiceTest, AValueOfTheWrongTypeFailsItsLoad) {
  // 45.5 is not whole, 99999999999 exceeds the 32-bit maximum of 2147483647, and nan is refused
  // although it can be parsed as a double. Booleans are accepted only as words, so 1, 0 and yes
  // fail. The @Variant entry uses QSettings' serialized form in place of plain text.
  const std::vector<WrongType> cases = {
      {"turn_duration=forty", [](const SettingsService& s) { s.loadTurnDuration(); }},
      {"turn_duration=45.5", [](const SettingsService& s) { s.loadTurnDuration(); }},
      {"turn_duration=99999999999", [](const SettingsService& s) { s.loadTurnDuration(); }},
      {"bgm_volume=loud", [](const SettingsService& s) { s.loadAudioSettings(); }},
      {"sfx_volume=nan", [](const SettingsService& s) { s.loadAudioSettings(); }},
      {"enable_effects=1", [](const SettingsService& s) { s.loadVisualSettings(); }},
      {"enable_effects=yes", [](const SettingsService& s) { s.loadVisualSettings(); }},
      {"gem_marks=1", [](const SettingsService& s) { s.loadGemMarks(); }},
      {"turn_alert=0", [](const SettingsService& s) { s.loadTurnAlert(); }},
      {"theme_mode=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x1)",
       [](const SettingsService& s) { s.loadThemeMode(); }},
  };
  for (const WrongType& wrong : cases) {
    // The pointer difference is the index of the case, which works because wrong is a reference
    // into the vector. A file per case keeps a store opened earlier from answering for a later
    // one.
    const QString file = QString("wrong%1.ini").arg(&wrong - cases.data());
    writeFile(QByteArray("[General]\n") + wrong.line + "\n", file);
    EXPECT_THROW(wrong.load(serviceAt(path(file))), PreferencesTypeError) << wrong.line;
  }
}

TEST_F(SettingsServiceTest, ACommaInAHandEditedTextReadsBackAsTheText) {
  writeFile(
      "[General]\nplayer_name=Ada, Lovelace\nplayer_avatar=avatar_1\ntheme_mode=dark,\n"
      "server_url=ws://a,ws://b\n");
  const auto expectTexts = [](const SettingsService& reader) {
    EXPECT_EQ(reader.loadIdentity().name, "Ada, Lovelace");
    EXPECT_EQ(reader.loadThemeMode(), "dark, ");
    EXPECT_EQ(reader.loadServerConfig(), "ws://a, ws://b");
  };
  SettingsService service = serviceAt(path());
  expectTexts(service);
  // Saving another key writes every key back, the lists in their list form.
  service.saveTurnDuration(30);
  expectTexts(nextRun());

  // A comma written by the client itself comes back exactly.
  service.saveServerConfig("ws://host:8080/a,b");
  // QSettings quotes a text containing a comma when it writes it, so this one is not split and
  // gains no space.
  EXPECT_EQ(nextRun().loadServerConfig(), "ws://host:8080/a,b");
}

TEST_F(SettingsServiceTest, ACorruptFileKeepsItsReadableKeysThroughASave) {
  writeFile(QByteArray("[General]\nturn_duration=60\n\x01\xff\xfe\x00garbage\n=\n") +
            "[General\nbgm_volume=0.25\n[General]\nserver_url=ws://example.org:8080\n");
  SettingsService service = serviceAt(path());
  EXPECT_EQ(service.loadTurnDuration(), 60);
  // Saving one key rewrites the file from what was read, so a key lost while parsing would now be
  // gone for good.
  service.saveThemeMode("light");

  const SettingsService later = nextRun();
  EXPECT_EQ(later.loadThemeMode(), "light");
  // turn_duration stands before the damaged part and server_url after it, so reading has to carry
  // on past the damage.
  EXPECT_EQ(later.loadTurnDuration(), 60);
  EXPECT_EQ(later.loadServerConfig(), "ws://example.org:8080");
}

TEST_F(SettingsServiceTest, AnUnreadableStoreFailsLoadsAndSavesWithoutTouchingIt) {
  // A folder at the path can be neither read nor replaced as a settings file, whatever rights the
  // test runs with.
  ASSERT_TRUE(QDir().mkpath(path()));  // a folder where the file should be
  SettingsService service = serviceAt(path());
  // An error and not the default 45, so callers can tell an unreadable store from a missing key.
  EXPECT_THROW(service.loadTurnDuration(), PreferencesError);
  EXPECT_THROW(service.loadIdentity(), PreferencesError);
  EXPECT_THROW(service.saveTurnDuration(30), PreferencesError);
  EXPECT_TRUE(QFileInfo(path()).isDir());
}

TEST_F(SettingsServiceTest, TheGameSetupSurvivesARestartWithItsNames) {
  // The names cover a comma inside a list entry and a character outside the 16-bit range, which
  // QString holds as two units. Three difficulties are kept although there is one bot.
  const StoredGameSetup chosen{.people = 3,
                               .names = {"Bo", "Cy, Jr.", "李白 𝄞"},
                               .bots = 1,
                               .difficulties = {"expert", "easy", "hard"},
                               .turnSeconds = 90};
  serviceAt(path()).saveGameSetup(chosen);
  EXPECT_EQ(nextRun().loadGameSetup(), chosen);
  EXPECT_EQ(serviceAt(path("absent.ini")).loadGameSetup(), StoredGameSetup())
      << "one standard bot and no turn limit at first";
}

struct HostileSetupCase {
  const char* name;
  // Raw bytes rather than a QString, so that a case can hold invalid UTF-8.
  QByteArray lines;
  StoredGameSetup expected;
};

// GoogleTest finds this overload by argument-dependent lookup and shows the short name instead of
// dumping the object's bytes.
void PrintTo(const HostileSetupCase& c, std::ostream* out) {
  *out << c.name;
}

class HostileSetupTest : public SettingsServiceTest,
                         public testing::WithParamInterface<HostileSetupCase> {};

// A hand-edited or damaged file never gives a setup the dialog cannot show: what is out of bounds
// or unknown reads as its default, and the other values are kept.
TEST_P(HostileSetupTest, ReadsEveryValueInBounds) {
  writeFile("[General]\n" + GetParam().lines);
  EXPECT_EQ(serviceAt(path()).loadGameSetup(), GetParam().expected);
}

// Starts from the defaults, so a case spells out only the values that differ from them. The
// parameter is a plain function pointer, so the lambdas passed in cannot capture anything.
StoredGameSetup setupWith(void (*change)(StoredGameSetup&)) {
  StoredGameSetup setup;
  change(setup);
  return setup;
}

// The two counts are judged by their sum: 2 + 3 = 5 and 1 + 0 = 1 are refused, and then both
// return to their defaults, not just one.
INSTANTIATE_TEST_SUITE_P(
    Values, HostileSetupTest,
    testing::Values(
        HostileSetupCase{"fiveSeats", "setup_people=2\nsetup_bots=3\n", StoredGameSetup()},
        HostileSetupCase{"oneSeat", "setup_people=1\nsetup_bots=0\n", StoredGameSetup()},
        HostileSetupCase{"peopleOnly", "setup_people=4\nsetup_bots=0\n",
                         setupWith([](StoredGameSetup& s) {
                           // 4 + 0 = 4 seats is accepted, so having no bots is valid when there
                           // are enough people.
                           s.people = 4;
                           s.bots = 0;
                         })},
        HostileSetupCase{"hugeCount", "setup_people=99999999999999999999\nsetup_bots=-1\n",
                         StoredGameSetup()},
        HostileSetupCase{"countsOfTheWrongType", "setup_people=two\nsetup_bots=@Invalid()\n",
                         StoredGameSetup()},
        HostileSetupCase{"unknownDifficulties", "setup_difficulties=hard, godlike, \n",
                         setupWith([](StoredGameSetup& s) { s.difficulties[0] = "hard"; })},
        HostileSetupCase{"oneDifficulty", "setup_difficulties=easy\n",
                         setupWith([](StoredGameSetup& s) { s.difficulties[0] = "easy"; })},
        HostileSetupCase{"tooManyEntries",
                         "setup_difficulties=easy, easy, easy, easy, easy\n"
                         "setup_names=a, b, c, d\n",
                         setupWith([](StoredGameSetup& s) {
                           // Entries past the third are dropped and the first three kept; a list
                           // that is too long does not discard the whole value.
                           s.difficulties = {"easy", "easy", "easy"};
                           s.names = {"a", "b", "c"};
                         })},
        HostileSetupCase{
            "longAndBlankNames",
            "setup_names=\"  " + QString(25, QChar(0x674E)).toUtf8() + "  \", \"   \", \xff\xfe\n",
            setupWith([](StoredGameSetup& s) {
              // Names are trimmed and then cut, 25 characters to 20, and a blank one becomes
              // empty. The undecodable bytes are expected as fromUtf8 converts them.
              s.names = {QString(20, QChar(0x674E)), "", QString::fromUtf8("\xff\xfe")};
            })},
        HostileSetupCase{"cutBetweenSurrogates",
                         "setup_names=" + QString("a").repeated(19).toUtf8() +
                             "\xf0\x9d\x84\x9e\xf0\x9d\x84\x9e\n",
                         setupWith([](StoredGameSetup& s) {
                           // The input is 19 letters and two characters of two UTF-16 units each.
                           // Cutting at 20 units would split the first pair, so the limit counts
                           // whole characters: 20 of them remain, in 21 units.
                           s.names[0] =
                               QString("a").repeated(19) + QString::fromUtf8("\xf0\x9d\x84\x9e");
                         })},
        HostileSetupCase{"unknownTurnLength", "setup_turn_seconds=7\n", StoredGameSetup()},
        HostileSetupCase{"turnLengthAsText", "setup_turn_seconds=60\n",
                         setupWith([](StoredGameSetup& s) { s.turnSeconds = 60; })}),
    [](const testing::TestParamInfo<HostileSetupCase>& info) {
      // Becomes part of the test's name, so every case name has to be unique and made of letters,
      // digits or underscores.
      return std::string(info.param.name);
    });

}  // namespace
}  // namespace glimmora
