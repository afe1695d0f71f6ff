// The audio service over two recording players: volumes, the music that follows a finished track,
// the sound keys, and failures that are logged and survived.
#include "glimmora_client/core/audio/audio_service.h"

#include <gtest/gtest.h>
#include <QStringList>

#include <set>

#include "glimmora_client/core/providers/provider_container.h"
#include "memory_preferences_store.h"

namespace glimmora {
namespace {

// Records what it is asked to do; a path listed in failing fails as it is started.
class FakeAudioPlayer final : public AudioPlayer {
 public:
  void play(const QString& assetPath) override {
    played.append(assetPath);
    if (failing.contains(assetPath)) {
      emit playbackFailed(assetPath, QStringLiteral("no such file"));
    }
  }
  void setVolume(double volume) override { volumes.push_back(volume); }

  void finishTrack() { emit completed(); }

  QStringList played;
  std::vector<double> volumes;
  QStringList failing;
};

// Collects the console lines written while it lives.
class ConsoleCapture {
 public:
  ConsoleCapture() : previous_(qInstallMessageHandler(&ConsoleCapture::record)) { lines().clear(); }
  ~ConsoleCapture() { qInstallMessageHandler(previous_); }
  static QStringList& lines() {
    static QStringList captured;
    return captured;
  }

 private:
  static void record(QtMsgType, const QMessageLogContext&, const QString& line) {
    lines().append(line);
  }
  QtMessageHandler previous_;
};

const QStringList kGameTracks = {"audio/music/bgm_1.mp3", "audio/music/bgm_2.mp3",
                                 "audio/music/bgm_3.mp3"};
const QString kMenuTheme = "audio/music/menu_theme.mp3";

class AudioServiceTest : public ::testing::Test {
 protected:
  AudioServiceTest() {
    store_->values = {{"bgm_volume", 0.25}, {"sfx_volume", 0.75}};
    auto bgm = std::make_unique<FakeAudioPlayer>();
    auto sfx = std::make_unique<FakeAudioPlayer>();
    bgm_ = bgm.get();
    sfx_ = sfx.get();
    service_ = std::make_unique<AudioService>(*container_.visualSettingsProvider(), std::move(bgm),
                                              std::move(sfx));
  }

  VisualSettingsNotifier& settings() { return *container_.visualSettingsProvider(); }

  std::shared_ptr<MemoryPreferencesStore> store_ = std::make_shared<MemoryPreferencesStore>();
  ProviderContainer container_{store_};
  FakeAudioPlayer* bgm_ = nullptr;
  FakeAudioPlayer* sfx_ = nullptr;
  std::unique_ptr<AudioService> service_;
};

TEST_F(AudioServiceTest, EachPlayerFollowsOnlyItsOwnVolume) {
  // The current values are applied at once, before any change.
  EXPECT_EQ(bgm_->volumes, std::vector<double>({0.25}));
  EXPECT_EQ(sfx_->volumes, std::vector<double>({0.75}));

  settings().updateBgmVolume(0.5);
  settings().updateSfxVolume(0.1);
  settings().toggle(false);
  settings().updateBgmVolume(0.0);

  EXPECT_EQ(bgm_->volumes, std::vector<double>({0.25, 0.5, 0.0}));
  EXPECT_EQ(sfx_->volumes, std::vector<double>({0.75, 0.1}));
  EXPECT_TRUE(bgm_->played.isEmpty());
  EXPECT_TRUE(sfx_->played.isEmpty());
}

TEST_F(AudioServiceTest, BeforeAnyGameTheEndOfTheMenuThemeIsSilence) {
  EXPECT_FALSE(service_->gameMusicActive());
  service_->playMainMenuBgm();
  bgm_->finishTrack();
  EXPECT_EQ(bgm_->played, QStringList{kMenuTheme});
  EXPECT_FALSE(service_->gameMusicActive());
}

TEST_F(AudioServiceTest, OnceAGameHasStartedRandomGameTracksFollowEveryTrack) {
  service_->playGameBgm();
  EXPECT_TRUE(service_->gameMusicActive());
  EXPECT_EQ(service_->playlist(), kGameTracks);
  // Sixty independent draws miss one of three tracks with a chance of about 1e-10.
  for (int i = 0; i < 60; ++i) {
    bgm_->finishTrack();
  }
  ASSERT_EQ(bgm_->played.size(), 61);
  std::set<QString> heard(bgm_->played.begin(), bgm_->played.end());
  EXPECT_EQ(heard, std::set<QString>(kGameTracks.begin(), kGameTracks.end()));

  // The menu theme after the first game is followed by game music, not silence.
  service_->playMainMenuBgm();
  EXPECT_EQ(bgm_->played.last(), kMenuTheme);
  bgm_->finishTrack();
  EXPECT_TRUE(kGameTracks.contains(bgm_->played.last()));
  EXPECT_TRUE(service_->gameMusicActive());
  EXPECT_TRUE(sfx_->played.isEmpty());
}

TEST_F(AudioServiceTest, SoundKeysPlayTheirFilesOnTheEffectsPlayer) {
  const std::pair<const char*, const char*> kSounds[] = {
      {"click", "audio/sfx/click.mp3"},         {"take_gem", "audio/sfx/gem_clink.mp3"},
      {"buy_card", "audio/sfx/card_flip.mp3"},  {"reserve", "audio/sfx/reserve.mp3"},
      {"victory", "audio/sfx/victory.mp3"},     {"noble", "audio/sfx/noble_fanfare.mp3"},
      {"your_turn", "audio/sfx/your_turn.mp3"},
  };
  QStringList expected;
  for (const auto& [key, path] : kSounds) {
    service_->playSfx(key);
    expected.append(path);
  }
  // Neither a file name, another spelling nor nothing is a key.
  for (const char* unknown : {"", "Click", "gem_clink", "audio/sfx/click.mp3", "victory "}) {
    service_->playSfx(unknown);
  }
  EXPECT_EQ(sfx_->played, expected);
  EXPECT_TRUE(bgm_->played.isEmpty());
}

TEST_F(AudioServiceTest, FailuresAreLoggedWithTheFileAndTheServiceCarriesOn) {
  ConsoleCapture console;
  sfx_->failing = {"audio/sfx/click.mp3"};
  bgm_->failing = {kMenuTheme};

  service_->playSfx("click");
  service_->playMainMenuBgm();
  service_->playSfx("reserve");
  service_->playGameBgm();

  EXPECT_EQ(ConsoleCapture::lines(),
            QStringList({"Error playing SFX audio/sfx/click.mp3: no such file",
                         "Error playing BGM audio/music/menu_theme.mp3: no such file"}));
  EXPECT_EQ(sfx_->played.last(), "audio/sfx/reserve.mp3");
  EXPECT_TRUE(kGameTracks.contains(bgm_->played.last()));
}

}  // namespace
}  // namespace glimmora
