// Qt Multimedia reports failures and the end of a file through signals, sometimes while the
// source is being set; both become this player's signals.
#include "glimmora_client/core/audio/qt_audio_player.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QUrl>

namespace glimmora {

QtAudioPlayer::QtAudioPlayer(QObject* parent) : AudioPlayer(parent) {
  player_.setAudioOutput(&output_);
  connect(&player_, &QMediaPlayer::mediaStatusChanged, this,
          [this](QMediaPlayer::MediaStatus status) {
            if (status == QMediaPlayer::EndOfMedia) {
              emit completed();
            }
          });
  connect(&player_, &QMediaPlayer::errorOccurred, this,
          [this](QMediaPlayer::Error, const QString& error) {
            emit playbackFailed(assetPath_, error);
          });
}

void QtAudioPlayer::play(const QString& assetPath) {
  assetPath_ = assetPath;
  // Without an output there is nothing to hear, and the GStreamer back end then blocks the event
  // loop for a second on every stop.
  if (QMediaDevices::audioOutputs().isEmpty()) {
    emit playbackFailed(assetPath, QStringLiteral("No audio output device"));
    return;
  }
  // A device plugged in after start-up is only used once the output is pointed at it.
  if (output_.device().isNull()) {
    output_.setDevice(QMediaDevices::defaultAudioOutput());
  }
  const QUrl source(QStringLiteral("qrc:/assets/") + assetPath);
  // Stopping first rewinds, so asking again for the file that is playing starts it over.
  player_.stop();
  // Setting the source it already has is ignored, so a file that failed would stay silent
  // without a word: clear it and load it again, which reports the failure again.
  if (player_.source() == source && player_.mediaStatus() == QMediaPlayer::InvalidMedia) {
    player_.setSource(QUrl());
  }
  player_.setSource(source);
  player_.play();
}

void QtAudioPlayer::setVolume(double volume) {
  output_.setVolume(static_cast<float>(volume));
}

}  // namespace glimmora
