// One audio channel as the audio service needs it: play an application asset from its beginning,
// set the volume, and say when a file has played to its end or could not be played.
#pragma once

#include <QObject>
#include <QString>

namespace glimmora {

class AudioPlayer : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;
  ~AudioPlayer() override = default;

  // Drops whatever was playing and starts the asset (a path below "assets/", such as
  // "audio/sfx/click.mp3") from its beginning. A failure is reported with playbackFailed, during
  // this call or later.
  virtual void play(const QString& assetPath) = 0;
  // From 0.0 (silent) to 1.0 (full volume).
  virtual void setVolume(double volume) = 0;

 signals:
  // The file played to its end.
  void completed();
  void playbackFailed(const QString& assetPath, const QString& error);
};

}  // namespace glimmora
