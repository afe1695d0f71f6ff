// The resume tokens game servers give at login, one per server address and player id, so that
// a player who lost the connection, or restarted the client, can take their seat back. A token
// is a secret: it is kept in memory for the run and in the system's credential store, never in
// the settings file or a log line. Where no credential store answers, memory is all there is,
// and one log line says so.
#pragma once

#include <QString>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "glimmora_client/core/network/secret_vault.h"

namespace glimmora {

class ResumeTokenStore {
 public:
  using Found = std::function<void(std::optional<std::string> token)>;

  // Without a vault, tokens live in memory only. A vault that has not answered within
  // `patience` is given up for the rest of the run, so a login never waits longer.
  explicit ResumeTokenStore(std::unique_ptr<SecretVault> vault,
                            std::chrono::milliseconds patience = std::chrono::seconds(2));
  ~ResumeTokenStore();
  ResumeTokenStore(const ResumeTokenStore&) = delete;
  ResumeTokenStore& operator=(const ResumeTokenStore&) = delete;

  // Calls `found` with the token of the pair, or nothing when none is known: at once from
  // memory, otherwise once the vault has answered or been given up.
  void find(const QString& server, const std::string& playerId, Found found);
  void remember(const QString& server, const std::string& playerId, const std::string& token);

  // The application's store: memory and the system's credential store.
  static ResumeTokenStore& shared();

 private:
  struct Shared;

  std::shared_ptr<Shared> shared_;
};

}  // namespace glimmora
