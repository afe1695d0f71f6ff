// Where secrets outlive the run: the system's credential store, or a test's fake.
#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <string>

namespace glimmora {

class SecretVault {
 public:
  // The secret, or nothing; a non-empty error when the store could not be asked.
  using ReadDone = std::function<void(std::optional<std::string> secret, const QString& error)>;
  using WriteDone = std::function<void(const QString& error)>;

  virtual ~SecretVault() = default;
  // Both answer later, on the event loop. Reading a key that holds nothing is no error.
  virtual void read(const QString& key, ReadDone done) = 0;
  virtual void write(const QString& key, const std::string& secret, WriteDone done) = 0;
};

}  // namespace glimmora
