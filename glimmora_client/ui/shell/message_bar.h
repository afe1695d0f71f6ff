// The transient message bar at the bottom of the window: one message at a time, each replacing
// the one before and hiding itself after its duration.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QTimer>

namespace glimmora {

class MessageBar : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(QString text READ text NOTIFY messageChanged)
  Q_PROPERTY(Kind kind READ kind NOTIFY messageChanged)
  Q_PROPERTY(bool shown READ shown NOTIFY messageChanged)

 public:
  // Neutral information, green success, red refusal or failure, orange hint.
  enum class Kind { Info, Success, Failure, Hint };
  Q_ENUM(Kind)

  explicit MessageBar(QObject* parent = nullptr);

  QString text() const { return text_; }
  Kind kind() const { return kind_; }
  bool shown() const { return shown_; }

  Q_INVOKABLE void show(const QString& text, glimmora::MessageBar::Kind kind, int durationMs);
  Q_INVOKABLE void hide();

 signals:
  void messageChanged();

 private:
  QString text_;
  Kind kind_ = Kind::Info;
  bool shown_ = false;
  QTimer expiry_;
};

}  // namespace glimmora
