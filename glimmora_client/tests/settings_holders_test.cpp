// The settings holders: what they load, and in which order each update changes the state and
// stores the value, including when the store fails.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <QSignalSpy>

#include "glimmora_client/core/providers/app_theme_cell.h"
#include "glimmora_client/core/providers/gameplay_settings_notifier.h"
#include "glimmora_client/core/providers/provider_container.h"
#include "glimmora_client/core/providers/server_config_notifier.h"
#include "glimmora_client/core/providers/theme_notifier.h"
#include "glimmora_client/core/providers/visual_settings_notifier.h"
#include "memory_preferences_store.h"

namespace glimmora {
namespace {

using testing::ElementsAre;
using Mode = ThemeNotifier::Mode;

// Drives the settings holders through a ProviderContainer over an in-memory store, and checks both
// the state a holder shows and what reaches the store. The fixture keeps one event list to which
// the store's write hook and the watched holders' stateChanged signals append, so the order of
// entries tells whether a holder stores first or changes first. Holders are made on first request,
// so a test sets the stored values, or makes reads fail, before it first asks the container for
// the holder concerned. Tests that need several starting points build a store and container for
// each.
class SettingsHoldersTest : public testing::Test {
 protected:
  SettingsHoldersTest() {
    store_->onWrite = [this](const QString& write) { events_.push_back("write " + write); };
  }

  // Records a state change of the holder in the same event list as the store's writes.
  template <typename Holder>
  Holder* watched(Holder* holder) {
    // Each call adds another connection, so watching the same holder twice would record every
    // change twice. Tests therefore wrap a holder once and call the provider directly afterwards.
    QObject::connect(holder, &Holder::stateChanged, [this] { events_.push_back("state"); });
    return holder;
  }

  // Declared before container_, whose initializer uses it.
  std::shared_ptr<MemoryPreferencesStore> store_ = std::make_shared<MemoryPreferencesStore>();
  ProviderContainer container_{store_};
  std::vector<QString> events_;
};

TEST_F(SettingsHoldersTest, HoldersStartFromTheStoredValues) {
  // The values are text, so the holders can only match the expected numbers and booleans if
  // loading parses them.
  store_->values = {{"theme_mode", "light"}, {"enable_effects", "false"},
                    {"bgm_volume", "0.1"},   {"sfx_volume", "0.2"},
                    {"turn_duration", "90"}, {"server_url", "wss://example.org"},
                    {"turn_alert", "false"}, {"gem_marks", "false"}};
  EXPECT_EQ(container_.themeProvider()->state(), Mode::Light);
  EXPECT_EQ(container_.visualSettingsProvider()->state(), VisualSettings(false, 0.1, 0.2, false));
  EXPECT_EQ(container_.gameplaySettingsProvider()->state(), GameplaySettings(90, false));
  EXPECT_EQ(container_.serverConfigProvider()->state(), "wss://example.org");
}

TEST_F(SettingsHoldersTest, FirstRunHoldersShowTheDefaults) {
  EXPECT_EQ(container_.themeProvider()->state(), Mode::System);
  EXPECT_EQ(container_.visualSettingsProvider()->state(), VisualSettings(true, 0.5, 0.8));
  EXPECT_EQ(container_.gameplaySettingsProvider()->state().turnDuration(), 45);
  // The store's own default replaces the holder's initial https address.
  EXPECT_EQ(container_.serverConfigProvider()->state(), "ws://localhost:8080");
}

TEST_F(SettingsHoldersTest, FailedLoadsKeepTheInitialValues) {
  // The first pass makes every read fail; the second leaves the store readable, so that only the
  // wrong-typed sfx_volume causes a failure.
  for (const bool unreadable : {true, false}) {
    auto store = std::make_shared<MemoryPreferencesStore>();
    store->failReads = unreadable;
    // One wrong-typed key spoils its holder's whole load, and only that holder's.
    store->values = {{"sfx_volume", "loud"}, {"enable_effects", "false"}, {"theme_mode", "dark"}};
    ProviderContainer container(store);
    // The stored enable_effects=false is valid, yet effects stay on: the visual load is all or
    // nothing, and one bad volume discards the other keys too.
    EXPECT_EQ(container.visualSettingsProvider()->state(), VisualSettings(true, 0.5, 0.8));
    EXPECT_EQ(container.themeProvider()->state(), unreadable ? Mode::System : Mode::Dark);
    // Tells a failed load from a missing key: the failure leaves the holder's own https address,
    // while the readable store without server_url yields the ws default.
    EXPECT_EQ(container.serverConfigProvider()->state(),
              unreadable ? "https://localhost:58080" : "ws://localhost:8080");
  }
}

TEST_F(SettingsHoldersTest, UpdatesChangeTheStateBeforeTheyStore) {
  watched(container_.themeProvider())->setTheme(Mode::Light);
  // Changing one volume writes both, so the untouched sfx_volume=0.8 appears in the expected
  // events although only the other volume was updated.
  watched(container_.visualSettingsProvider())->updateBgmVolume(0.25);
  container_.visualSettingsProvider()->updateSfxVolume(0.75);
  container_.visualSettingsProvider()->toggle(false);
  container_.visualSettingsProvider()->showGemMarks(false);
  watched(container_.serverConfigProvider())->setUrl("ws://example.org:8080");
  // Each update gives one state entry followed by its writes; the two volume writes share a single
  // state change.
  EXPECT_THAT(events_, ElementsAre("state", "write theme_mode=light",  //
                                   "state", "write bgm_volume=0.25", "write sfx_volume=0.8",
                                   "state", "write bgm_volume=0.25", "write sfx_volume=0.75",
                                   "state", "write enable_effects=false",  //
                                   "state", "write gem_marks=false",       //
                                   "state", "write server_url=ws://example.org:8080"));
  EXPECT_FALSE(container_.visualSettingsProvider()->state().gemMarks());
  EXPECT_FALSE(container_.visualSettingsProvider()->state().enableEffects());
}

TEST_F(SettingsHoldersTest, MuteSilencesBothAndGivesBackTheVolumesTheyHad) {
  VisualSettingsNotifier& visual = *container_.visualSettingsProvider();
  visual.updateBgmVolume(0.3);
  visual.updateSfxVolume(0.6);
  // The result tells whether sound is now muted: true after silencing, false after the volumes
  // come back.
  EXPECT_TRUE(visual.toggleMute());
  EXPECT_EQ(visual.state().bgmVolume(), 0.0);
  EXPECT_EQ(visual.state().sfxVolume(), 0.0);
  // The zero is stored as well, not just shown.
  EXPECT_EQ(store_->value("bgm_volume").toDouble(), 0.0);
  EXPECT_FALSE(visual.toggleMute());
  EXPECT_EQ(visual.state().bgmVolume(), 0.3);
  EXPECT_EQ(visual.state().sfxVolume(), 0.6);
  // Silent by the sliders: unmuting gives the defaults.
  visual.updateBgmVolume(0);
  visual.updateSfxVolume(0);
  // A new container over the same store loads 0 for both volumes and has no earlier volumes to
  // restore. The toggle therefore counts as unmuting, returns false and takes the volumes of a
  // default VisualSettings.
  ProviderContainer fresh{store_};
  EXPECT_FALSE(fresh.visualSettingsProvider()->toggleMute());
  EXPECT_EQ(fresh.visualSettingsProvider()->state().bgmVolume(), VisualSettings().bgmVolume());
  EXPECT_EQ(fresh.visualSettingsProvider()->state().sfxVolume(), VisualSettings().sfxVolume());
}

TEST_F(SettingsHoldersTest, GameplaySettingsAreStoredBeforeTheStateChanges) {
  watched(container_.gameplaySettingsProvider())->setTurnDuration(60);
  container_.gameplaySettingsProvider()->setTurnAlert(false);
  // The reverse of the other holders' order: the write comes first, so a write that throws leaves
  // the old state in place.
  EXPECT_THAT(events_,
              ElementsAre("write turn_duration=60", "state", "write turn_alert=false", "state"));
  EXPECT_EQ(container_.gameplaySettingsProvider()->state(), GameplaySettings(60, false));
}

TEST_F(SettingsHoldersTest, AWrongTurnDurationKeepsTheStoredAlert) {
  // Here the two keys load independently, unlike the visual settings: "forty" falls back to 45
  // while the stored false for the alert is kept.
  store_->values = {{"turn_duration", "forty"}, {"turn_alert", "false"}};
  EXPECT_EQ(container_.gameplaySettingsProvider()->state(), GameplaySettings(45, false));
}

TEST_F(SettingsHoldersTest, AFailedSaveKeepsTheNewStateExceptForTheTurnDuration) {
  // From here every save fails. The setters must swallow the error themselves, since an exception
  // escaping from one would end the test.
  store_->failWrites = true;
  container_.themeProvider()->setTheme(Mode::Dark);
  container_.visualSettingsProvider()->updateBgmVolume(0.0);
  container_.serverConfigProvider()->setUrl("ws://elsewhere");
  container_.gameplaySettingsProvider()->setTurnDuration(30);

  EXPECT_EQ(container_.themeProvider()->state(), Mode::Dark);
  EXPECT_EQ(container_.visualSettingsProvider()->state().bgmVolume(), 0.0);
  EXPECT_EQ(container_.serverConfigProvider()->state(), "ws://elsewhere");
  // Still the default 45 rather than 30, because this holder changes its state only after a
  // successful store.
  EXPECT_EQ(container_.gameplaySettingsProvider()->state().turnDuration(), 45);
  EXPECT_TRUE(store_->values.isEmpty());
}

TEST_F(SettingsHoldersTest, RepeatingTheCurrentValueStoresItWithoutAChange) {
  // Effects are on and the mode is System by default, so both calls repeat the current value: no
  // stateChanged is emitted, but the key is still written.
  watched(container_.visualSettingsProvider())->toggle(true);
  watched(container_.themeProvider())->setTheme(Mode::System);
  EXPECT_THAT(events_, ElementsAre("write enable_effects=true", "write theme_mode=system"));
}

TEST_F(SettingsHoldersTest, ListenersGetThePreviousAndTheNewValue) {
  VisualSettingsNotifier* visual = container_.visualSettingsProvider();
  QSignalSpy spy(visual, &VisualSettingsNotifier::stateChanged);
  visual->updateSfxVolume(0.3);
  ASSERT_EQ(spy.size(), 1);
  // The signal's first argument is the state before the change and the second the state after it;
  // only the sound effect volume differs, 0.8 against 0.3.
  EXPECT_EQ(spy[0][0].value<VisualSettings>(), VisualSettings(true, 0.5, 0.8));
  EXPECT_EQ(spy[0][1].value<VisualSettings>(), VisualSettings(true, 0.5, 0.3));
}

TEST_F(SettingsHoldersTest, StoredThemeModeMapsToTheShownTheme) {
  struct Case {
    // Empty means the key is left out of the store altogether, which differs from storing an
    // unknown word.
    std::optional<QString> stored;
    Mode mode;
    bool dark;
  };
  // Matching is exact, so "Light" with a capital is as unknown as "sepia". Both fall back to
  // System, as a missing key does, and System shows the dark theme.
  for (const Case& c :
       {Case{"dark", Mode::Dark, true}, Case{"light", Mode::Light, false},
        Case{"system", Mode::System, true}, Case{"Light", Mode::System, true},
        Case{"sepia", Mode::System, true}, Case{std::nullopt, Mode::System, true}}) {
    auto store = std::make_shared<MemoryPreferencesStore>();
    if (c.stored) {
      store->values.insert("theme_mode", *c.stored);
    }
    ProviderContainer container(store);
    EXPECT_EQ(container.themeProvider()->state(), c.mode)
        << c.stored.value_or("(none)").toStdString();
    EXPECT_EQ(container.appThemeProvider()->themeData().dark, c.dark);
  }
}

TEST_F(SettingsHoldersTest, AppThemeFollowsTheModeAtOnce) {
  AppThemeCell* appTheme = container_.appThemeProvider();
  // Attached after the cell is made, so that the spy counts only later changes and not the initial
  // theme.
  QSignalSpy spy(appTheme, &AppThemeCell::themeDataChanged);
  container_.themeProvider()->setTheme(Mode::Light);
  container_.themeProvider()->setTheme(Mode::System);
  // The starting mode System is dark, so going to Light and back to System changes the shown theme
  // twice.
  ASSERT_EQ(spy.size(), 2);
  // Argument 1 is the new theme data, as with the holders' stateChanged signal.
  EXPECT_EQ(spy[0][1].value<ThemeData>().primary, QColor("#B8860B"));
  EXPECT_EQ(spy[1][1].value<ThemeData>().primary, QColor("#D4AF37"));
  // Dark to System shows the same theme, so nothing is redrawn.
  container_.themeProvider()->setTheme(Mode::Dark);
  EXPECT_EQ(spy.size(), 2);
}

TEST_F(SettingsHoldersTest, CellsAreMadeOnFirstUseAndKept) {
  // Looking the notifier up as a child of the container shows that it does not exist yet, without
  // creating it as the provider call would.
  EXPECT_EQ(container_.findChild<ServerConfigNotifier*>(), nullptr);
  ServerConfigNotifier* first = container_.serverConfigProvider();
  EXPECT_EQ(container_.serverConfigProvider(), first);
  // Compares addresses: both calls must hand out the same service object, not equal copies.
  EXPECT_EQ(&container_.settingsServiceProvider(), &container_.settingsServiceProvider());
}

}  // namespace
}  // namespace glimmora
