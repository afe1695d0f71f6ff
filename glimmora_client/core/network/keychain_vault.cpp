// One QtKeychain job per request; each job deletes itself once it has answered.
#include "glimmora_client/core/network/keychain_vault.h"

#include <qt6keychain/keychain.h>

namespace glimmora {

namespace {

const QString kService = QStringLiteral("Glimmora");

}  // namespace

void KeychainVault::read(const QString& key, ReadDone done) {
  auto* job = new QKeychain::ReadPasswordJob(kService);
  job->setAutoDelete(true);
  job->setKey(key);
  QObject::connect(job, &QKeychain::Job::finished, [done](QKeychain::Job* finished) {
    // The signal hands over the base job type. The cast holds because this handler is connected to
    // a read job only.
    auto* reading = static_cast<QKeychain::ReadPasswordJob*>(finished);
    if (reading->error() == QKeychain::NoError) {
      done(reading->textData().toStdString(), {});
    } else if (reading->error() == QKeychain::EntryNotFound) {
      // A missing entry answers with no secret and an empty error. ResumeTokenStore gives up the
      // vault on a non-empty error, so reporting one here would end its use after the first
      // unknown key.
      done(std::nullopt, {});
    } else {
      done(std::nullopt, reading->errorString());
    }
  });
  // Started last, once the key and the handler are in place.
  job->start();
}

void KeychainVault::write(const QString& key, const std::string& secret, WriteDone done) {
  auto* job = new QKeychain::WritePasswordJob(kService);
  job->setAutoDelete(true);
  job->setKey(key);
  job->setTextData(QString::fromStdString(secret));
  QObject::connect(job, &QKeychain::Job::finished, [done](QKeychain::Job* finished) {
    // An empty string tells the caller that the write succeeded.
    done(finished->error() == QKeychain::NoError ? QString() : finished->errorString());
  });
  job->start();
}

}  // namespace glimmora
