// A thin owner of one libpq connection. Values only ever reach SQL as parameters of statements
// written in this program: no statement is built from text that came from outside.
#pragma once

#include <libpq-fe.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "glimmora_server/store/postgres_address.h"
#include "glimmora_server/store/store_error.h"

namespace glimmora {

struct PostgresResultFree {
  void operator()(PGresult* result) const { PQclear(result); }
};
using PostgresResult = std::unique_ptr<PGresult, PostgresResultFree>;

class PostgresConnection {
 public:
  // Connects, with a bound on the time it takes and TCP keepalives that find a peer gone
  // silent. The password, if the server asks for one, is libpq's to find: PGPASSWORD or the
  // password file. Throws StoreError with libpq's reason.
  explicit PostgresConnection(const PostgresAddress& address);
  ~PostgresConnection();
  PostgresConnection(const PostgresConnection&) = delete;
  PostgresConnection& operator=(const PostgresConnection&) = delete;

  // Runs SQL text written in this program (never text from outside), which may be several
  // statements; throws on failure.
  void execute(const char* sql);
  // Runs one statement with its parameters as text; the rows it answers, if any. Throws on
  // failure.
  PostgresResult query(const char* sql, std::initializer_list<std::string_view> parameters);
  void prepare(const char* name, const char* sql);

  // Whether the connection still stands, as far as libpq has seen.
  bool lost() const { return PQstatus(connection_) == CONNECTION_BAD; }
  // libpq's latest error, on one line.
  std::string error() const;
  PGconn* handle() const { return connection_; }

 private:
  PGconn* connection_ = nullptr;
};

// The parameters as libpq takes them: text each ending with a NUL. Throws StoreError for a
// value holding a NUL, which text in PostgreSQL cannot.
class PostgresParameters {
 public:
  explicit PostgresParameters(std::initializer_list<std::string_view> values);
  int count() const { return static_cast<int>(pointers_.size()); }
  const char* const* values() const { return pointers_.data(); }

 private:
  std::vector<std::string> values_;
  std::vector<const char*> pointers_;
};

}  // namespace glimmora
