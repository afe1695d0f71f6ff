// Playback failures are written to the console and otherwise ignored: music and effects are never
// worth interrupting the player for.
#include "glimmora_client/core/audio/audio_service.h"

#include <QDebug>
#include <QRandomGenerator>

namespace glimmora {

namespace {

const char* const kMenuTheme = "audio/music/menu_theme.mp3";

}  // namespace

// Takes ownership of both players and connects their signals before anything can be played. The
// settings notifier is only listened to, not owned.
AudioService::AudioService(VisualSettingsNotifier& visualSettings,
                           std::unique_ptr<AudioPlayer> bgmPlayer,
                           std::unique_ptr<AudioPlayer> sfxPlayer, QObject* parent)
    : QObject(parent),
      bgmPlayer_(std::move(bgmPlayer)),
      sfxPlayer_(std::move(sfxPlayer)),
      playlist_{QStringLiteral("audio/music/bgm_1.mp3"), QStringLiteral("audio/music/bgm_2.mp3"),
                QStringLiteral("audio/music/bgm_3.mp3")} {
  // The flag is read when a track ends, not when the connection is made. A menu theme that ends
  // before any game has started is followed by silence; one that ends after playGameBgm() is
  // followed by a random game track.
  connect(bgmPlayer_.get(), &AudioPlayer::completed, this, [this] {
    if (gameMusicActive_) {
      playNextBgm();
    }
  });
  // A failure only leaves a warning and starts no other track, so an unplayable file cannot set
  // off a chain of further attempts.
  connect(bgmPlayer_.get(), &AudioPlayer::playbackFailed, this,
          [](const QString& path, const QString& error) {
            qWarning().noquote() << QStringLiteral("Error playing BGM %1: %2").arg(path, error);
          });
  connect(sfxPlayer_.get(), &AudioPlayer::playbackFailed, this,
          [](const QString& path, const QString& error) {
            qWarning().noquote() << QStringLiteral("Error playing SFX %1: %2").arg(path, error);
          });

  // The notifier's signal reports changes only, so the volumes already in force are applied here;
  // the null previous state makes both count as changed.
  followVolumes(nullptr, visualSettings.state());
  connect(&visualSettings, &VisualSettingsNotifier::stateChanged, this,
          [this](const VisualSettings& previous, const VisualSettings& current) {
            followVolumes(&previous, current);
          });
}

AudioService::~AudioService() = default;

QString AudioService::sfxPath(const QString& key) {
  static const QHash<QString, QString> kSounds = {
      {QStringLiteral("click"), QStringLiteral("audio/sfx/click.mp3")},
      {QStringLiteral("take_gem"), QStringLiteral("audio/sfx/gem_clink.mp3")},
      {QStringLiteral("buy_card"), QStringLiteral("audio/sfx/card_flip.mp3")},
      {QStringLiteral("reserve"), QStringLiteral("audio/sfx/reserve.mp3")},
      {QStringLiteral("victory"), QStringLiteral("audio/sfx/victory.mp3")},
      {QStringLiteral("noble"), QStringLiteral("audio/sfx/noble_fanfare.mp3")},
      {QStringLiteral("your_turn"), QStringLiteral("audio/sfx/your_turn.mp3")},
  };
  // A missing key yields a default-constructed, empty string, which playSfx() takes as the sign to
  // play nothing.
  return kSounds.value(key);
}

void AudioService::playMainMenuBgm() {
  playBgm(QString::fromLatin1(kMenuTheme));
}

void AudioService::playGameBgm() {
  // Nothing in this class clears the flag again, so it stays set through later calls to
  // playMainMenuBgm().
  gameMusicActive_ = true;
  playNextBgm();
}

void AudioService::playSfx(const QString& key) {
  const QString path = sfxPath(key);
  if (!path.isEmpty()) {
    sfxPlayer_->play(path);
  }
}

// Each player follows only its own volume, so moving one slider never touches the other sound.
void AudioService::followVolumes(const VisualSettings* previous, const VisualSettings& current) {
  if (previous == nullptr || previous->bgmVolume() != current.bgmVolume()) {
    bgmPlayer_->setVolume(current.bgmVolume());
  }
  if (previous == nullptr || previous->sfxVolume() != current.sfxVolume()) {
    sfxPlayer_->setVolume(current.sfxVolume());
  }
}

// Every draw is independent, so the track that just ended may well come again.
void AudioService::playNextBgm() {
  // The upper bound is exclusive: three tracks give an index of 0, 1 or 2. The playlist must not
  // be empty, because at() needs a valid index.
  const auto index = QRandomGenerator::global()->bounded(static_cast<int>(playlist_.size()));
  playBgm(playlist_.at(index));
}

void AudioService::playBgm(const QString& path) {
  // Menu and game music share this one player, so starting either replaces the other and they
  // never overlap.
  bgmPlayer_->play(path);
}

}  // namespace glimmora
