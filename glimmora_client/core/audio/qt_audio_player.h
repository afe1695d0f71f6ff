// The audio player on Qt Multimedia, reading the assets compiled into the application.
#pragma once

#include <QAudioOutput>
#include <QMediaPlayer>

#include "glimmora_client/core/audio/audio_player.h"

namespace glimmora {

class QtAudioPlayer final : public AudioPlayer {
  Q_OBJECT

 public:
  explicit QtAudioPlayer(QObject* parent = nullptr);

  void play(const QString& assetPath) override;
  void setVolume(double volume) override;

 private:
  QAudioOutput output_{this};
  QMediaPlayer player_{this};
  // The asset last asked for, named in failure reports.
  QString assetPath_;
};

}  // namespace glimmora
