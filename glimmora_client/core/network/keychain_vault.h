// The system's credential store (Secret Service, Keychain, Credential Manager) through QtKeychain.
#pragma once

#include "glimmora_client/core/network/secret_vault.h"

namespace glimmora {

class KeychainVault final : public SecretVault {
 public:
  void read(const QString& key, ReadDone done) override;
  void write(const QString& key, const std::string& secret, WriteDone done) override;
};

}  // namespace glimmora
