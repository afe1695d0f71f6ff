// A 404 counts as reachable: something answered on that host and port. Only http and https are
// requested, so an address can never make the check read a local file.
#include "glimmora_client/ui/settings/server_reachability_check.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <stdexcept>

#include "glimmora_client/core/network/my_http_overrides.h"
#include "glimmora_shared/util/errors.h"

namespace glimmora {
namespace {

// Translated when shown, so a language chosen in between applies. The error after "Failed: " is
// the network's or the parser's own text.
QString failure(const QString& error) {
  return ServerReachabilityCheck::tr("Failed: %1").arg(error);
}

}  // namespace

ServerReachabilityCheck::ServerReachabilityCheck(QObject* parent) : QObject(parent) {}

ServerReachabilityCheck::~ServerReachabilityCheck() {
  if (http_ != nullptr) {
    // Deleting the client aborts its replies, whose outcome must not reach a half-destroyed object.
    for (QNetworkReply* reply : http_->findChildren<QNetworkReply*>()) {
      reply->disconnect(this);
    }
  }
}

QUrl ServerReachabilityCheck::healthCheckUrl(const QString& serverAddress) {
  QUrl url(serverAddress, QUrl::StrictMode);
  if (!url.isValid()) {
    throw std::invalid_argument("Invalid URI " + serverAddress.toStdString() + ": " +
                                url.errorString().toStdString());
  }
  if (url.scheme() == "ws") {
    url.setScheme("http");
  }
  if (url.scheme() == "wss") {
    url.setScheme("https");
  }
  if (url.host().isEmpty()) {
    throw std::invalid_argument("No host specified in URI " + serverAddress.toStdString());
  }
  if (url.scheme() != "http" && url.scheme() != "https") {
    throw std::invalid_argument("Unsupported scheme '" + url.scheme().toStdString() + "' in URI " +
                                serverAddress.toStdString());
  }
  url.setPath("/health");
  return url;
}

void ServerReachabilityCheck::run(const QString& serverAddress) {
  emit connecting(tr("Connecting..."));
  QUrl url;
  try {
    url = healthCheckUrl(serverAddress);
  } catch (const std::exception& error) {
    emit failed(failure(QString::fromStdString(errorText(error))));
    return;
  }
  if (http_ == nullptr) {
    http_ = MyHttpOverrides::current().createHttpClient(this);
  }
  QNetworkReply* reply = http_->get(QNetworkRequest(url));
  connect(reply, &QNetworkReply::finished, this, [this, reply] {
    reply->deleteLater();
    report(*reply);
  });
}

void ServerReachabilityCheck::report(QNetworkReply& reply) {
  const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
  if (!status.isValid()) {
    emit failed(failure(reply.errorString()));
  } else if (status.toInt() == 200 || status.toInt() == 404) {
    emit succeeded(tr("Success: Server Reachable!"));
  } else {
    emit failed(failure(tr("Status %1").arg(status.toInt())));
  }
}

}  // namespace glimmora
