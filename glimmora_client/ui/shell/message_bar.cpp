// The text stays after hiding so the bar can fade out with it.
#include "glimmora_client/ui/shell/message_bar.h"

namespace glimmora {

MessageBar::MessageBar(QObject* parent) : QObject(parent) {
  expiry_.setSingleShot(true);
  connect(&expiry_, &QTimer::timeout, this, &MessageBar::hide);
}

void MessageBar::show(const QString& text, Kind kind, int durationMs) {
  text_ = text;
  kind_ = kind;
  shown_ = true;
  expiry_.start(durationMs);
  emit messageChanged();
}

void MessageBar::hide() {
  expiry_.stop();
  if (!shown_) {
    return;
  }
  shown_ = false;
  emit messageChanged();
}

}  // namespace glimmora
