// The settings page's "Test Connection": one GET on the health path of the stored server address.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

namespace glimmora {

// Runs may overlap; each reports its own outcome when it ends. Outcomes of runs still waiting
// when the object is destroyed are dropped, and their requests abandoned.
class ServerReachabilityCheck : public QObject {
  Q_OBJECT
  QML_ELEMENT

 public:
  explicit ServerReachabilityCheck(QObject* parent = nullptr);
  ~ServerReachabilityCheck() override;

  // The address with ws turned into http and wss into https, and the path replaced by "/health".
  // Throws std::invalid_argument for an address that is no URI, has no host or another scheme.
  static QUrl healthCheckUrl(const QString& serverAddress);

  // Emits connecting at once, then succeeded or failed with the text to show.
  Q_INVOKABLE void run(const QString& serverAddress);

 signals:
  void connecting(const QString& message);
  void succeeded(const QString& message);
  void failed(const QString& message);

 private:
  void report(QNetworkReply& reply);

  QNetworkAccessManager* http_ = nullptr;
};

}  // namespace glimmora
