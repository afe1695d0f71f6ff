// Tokens in a map, backed by the vault while it answers.
#include "glimmora_client/core/network/resume_token_store.h"

#include <QDebug>
#include <QTimer>
#include <QUrl>

#include "glimmora_client/core/network/keychain_vault.h"

namespace glimmora {

// What outstanding vault answers and the timers waiting on them refer to: it lives as long as
// the last of them, so a late answer after the store has gone reaches no freed memory.
struct ResumeTokenStore::Shared {
  std::map<QString, std::string> tokens;
  std::unique_ptr<SecretVault> vault;
  std::chrono::milliseconds patience;
  bool vaultGivenUp = false;

  void giveUpVault(const QString& why) {
    if (!vaultGivenUp) {
      vaultGivenUp = true;
      QString line = QStringLiteral(
                         "Resume tokens are kept in memory only: the credential "
                         "store did not answer (%1)")
                         .arg(why);
      qInfo().noquote() << line;
    }
  }
};

namespace {

// The same server written with or without a trailing slash is one server.
QString keyOf(const QString& server, const std::string& playerId) {
  QUrl url(server);
  if (url.path() == QStringLiteral("/")) {
    url.setPath(QString());
  }
  QString address = url.adjusted(QUrl::StripTrailingSlash).toString();
  return QStringLiteral("resume token for ") + QString::fromStdString(playerId) +
         QStringLiteral(" at ") + address;
}

}  // namespace

ResumeTokenStore::ResumeTokenStore(std::unique_ptr<SecretVault> vault,
                                   std::chrono::milliseconds patience)
    : shared_(std::make_shared<Shared>()) {
  shared_->vault = std::move(vault);
  shared_->patience = patience;
}

ResumeTokenStore::~ResumeTokenStore() = default;

void ResumeTokenStore::find(const QString& server, const std::string& playerId, Found found) {
  QString key = keyOf(server, playerId);
  if (auto known = shared_->tokens.find(key); known != shared_->tokens.end()) {
    return found(known->second);
  }
  if (!shared_->vault || shared_->vaultGivenUp) {
    return found(std::nullopt);
  }
  // Whichever comes first, the vault's answer or the end of the patience, is the one used.
  auto answered = std::make_shared<bool>(false);
  std::weak_ptr<Shared> weak = shared_;
  QTimer::singleShot(shared_->patience, [weak, answered, found] {
    if (auto store = weak.lock(); store && !*answered) {
      *answered = true;
      store->giveUpVault(QStringLiteral("no answer in time"));
      found(std::nullopt);
    }
  });
  shared_->vault->read(
      key, [weak, answered, found, key](std::optional<std::string> secret, const QString& error) {
        auto store = weak.lock();
        if (!store || *answered) {
          return;
        }
        *answered = true;
        if (!error.isEmpty()) {
          store->giveUpVault(error);
        } else if (secret) {
          store->tokens[key] = *secret;
        }
        found(secret);
      });
}

void ResumeTokenStore::remember(const QString& server, const std::string& playerId,
                                const std::string& token) {
  QString key = keyOf(server, playerId);
  shared_->tokens[key] = token;
  if (!shared_->vault || shared_->vaultGivenUp) {
    return;
  }
  std::weak_ptr<Shared> weak = shared_;
  shared_->vault->write(key, token, [weak](const QString& error) {
    if (auto store = weak.lock(); store && !error.isEmpty()) {
      store->giveUpVault(error);
    }
  });
}

ResumeTokenStore& ResumeTokenStore::shared() {
  // Lives for the whole run: vault answers may arrive until the event loop ends.
  static ResumeTokenStore* store = new ResumeTokenStore(std::make_unique<KeychainVault>());
  return *store;
}

}  // namespace glimmora
