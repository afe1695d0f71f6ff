// The timer belongs to the object, so a header that is discarded takes its ticks with it.
#include "glimmora_client/ui/game/widgets/turn_countdown.h"

namespace glimmora {

namespace {

constexpr int kFallbackSeconds = 45;
constexpr int kTickMs = 1000;

}  // namespace

TurnCountdown::TurnCountdown(QObject* parent) : QObject(parent) {
  timer_.setInterval(kTickMs);
  connect(&timer_, &QTimer::timeout, this, &TurnCountdown::tick);
}

// Stopping first gives the new turn a full first second. While paused only the time is set, and
// setPaused(false) starts the ticks.
void TurnCountdown::start(int turnDuration) {
  timer_.stop();
  remainingSeconds_ = turnDuration < 1 ? kFallbackSeconds : turnDuration;
  if (!paused_) {
    timer_.start();
  }
  emit remainingSecondsChanged();
}

void TurnCountdown::setPaused(bool paused) {
  if (paused == paused_) {
    return;
  }
  paused_ = paused;
  if (paused) {
    timer_.stop();
  } else if (remainingSeconds_ > 0) {
    // The timer restarts with a whole interval, so the part of a second already passed before the
    // pause is not counted.
    timer_.start();
  }
  emit pausedChanged();
}

// The tick that reaches 0 leaves the timer active; the next one stops it without a signal.
void TurnCountdown::tick() {
  if (remainingSeconds_ < 1) {
    timer_.stop();
    return;
  }
  --remainingSeconds_;
  emit remainingSecondsChanged();
}

QString TurnCountdown::formatTime(int seconds) {
  return QStringLiteral("%1:%2")
      .arg(seconds / 60, 2, 10, QLatin1Char('0'))
      .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

}  // namespace glimmora
