// The turn header's countdown. It only displays time: the local repository's own timer decides
// time-outs.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QTimer>

namespace glimmora {

class TurnCountdown : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(int remainingSeconds READ remainingSeconds NOTIFY remainingSecondsChanged)
  Q_PROPERTY(QString text READ text NOTIFY remainingSecondsChanged)
  // 10 seconds or less: drawn in red.
  Q_PROPERTY(bool urgent READ urgent NOTIFY remainingSecondsChanged)
  // While paused the time stands still; a turn started meanwhile waits with its whole time.
  Q_PROPERTY(bool paused READ paused WRITE setPaused NOTIFY pausedChanged)

 public:
  explicit TurnCountdown(QObject* parent = nullptr);

  // Starts again from turnDuration seconds (45 when below 1), ticking once a second.
  Q_INVOKABLE void start(int turnDuration);
  // One second passes; at zero the countdown stops and stays.
  Q_INVOKABLE void tick();

  // "mm:ss", both padded to two digits: 45 → "00:45", 90 → "01:30", 600 → "10:00".
  static QString formatTime(int seconds);

  int remainingSeconds() const { return remainingSeconds_; }
  QString text() const { return formatTime(remainingSeconds_); }
  bool urgent() const { return remainingSeconds_ <= kUrgentSeconds; }
  bool isRunning() const { return timer_.isActive(); }
  bool paused() const { return paused_; }
  void setPaused(bool paused);

 signals:
  void remainingSecondsChanged();
  void pausedChanged();

 private:
  static constexpr int kUrgentSeconds = 10;

  int remainingSeconds_ = 0;
  bool paused_ = false;
  QTimer timer_;
};

}  // namespace glimmora
