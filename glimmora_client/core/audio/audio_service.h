// The music and the sound effects of the client (audioServiceProvider): a music player that
// continues with random game tracks once a game has started, an effects player, and both volumes
// following the visual settings.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

#include "glimmora_client/core/audio/audio_player.h"
#include "glimmora_client/core/providers/visual_settings.h"
#include "glimmora_client/core/providers/visual_settings_notifier.h"

namespace glimmora {

class AudioService : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("held by the state container")

 public:
  AudioService(VisualSettingsNotifier& visualSettings, std::unique_ptr<AudioPlayer> bgmPlayer,
               std::unique_ptr<AudioPlayer> sfxPlayer, QObject* parent = nullptr);
  ~AudioService() override;

  // The game tracks, as asset paths.
  const QStringList& playlist() const { return playlist_; }
  // Once a game has asked for music, the end of any track starts another game track.
  bool gameMusicActive() const { return gameMusicActive_; }

  // The asset path of a sound key; empty for a key that names no sound.
  static QString sfxPath(const QString& key);

  Q_INVOKABLE void playMainMenuBgm();
  Q_INVOKABLE void playGameBgm();
  // Plays the sound of the key on the effects player, cutting off the one before; a key that
  // names no sound plays nothing.
  Q_INVOKABLE void playSfx(const QString& key);

 private:
  void followVolumes(const VisualSettings* previous, const VisualSettings& current);
  void playNextBgm();
  void playBgm(const QString& path);

  std::unique_ptr<AudioPlayer> bgmPlayer_;
  std::unique_ptr<AudioPlayer> sfxPlayer_;
  const QStringList playlist_;
  bool gameMusicActive_ = false;
};

}  // namespace glimmora
