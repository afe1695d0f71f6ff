// Connecting with bounded waits, and the checked forms of libpq's calls.
#include "glimmora_server/store/postgres_connection.h"

#include <utility>
#include <vector>

namespace glimmora {

namespace {

// libpq's messages end with a newline and may run over several lines, the later ones indented.
std::string oneLine(const char* message) {
  std::string text;
  bool newLine = false;
  for (const char* c = message != nullptr ? message : ""; *c != '\0'; ++c) {
    if (*c == '\n' || *c == '\r') {
      newLine = true;
    } else if (newLine && (*c == ' ' || *c == '\t')) {
      continue;
    } else {
      if (newLine && !text.empty()) {
        text += "; ";
      }
      newLine = false;
      text += *c == '\t' ? ' ' : *c;
    }
  }
  return text.empty() ? "no reason given" : text;
}

void check(PGconn* connection, const PostgresResult& result, const char* doing) {
  ExecStatusType status = PQresultStatus(result.get());
  if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
    throw StoreError(
        std::string(doing) + ": " +
        oneLine(result ? PQresultErrorMessage(result.get()) : PQerrorMessage(connection)));
  }
}

}  // namespace

PostgresParameters::PostgresParameters(std::initializer_list<std::string_view> values) {
  values_.reserve(values.size());
  for (std::string_view value : values) {
    if (value.find('\0') != std::string_view::npos) {
      throw StoreError("a value holds a NUL character");
    }
    values_.emplace_back(value);
  }
  for (const std::string& value : values_) {
    pointers_.push_back(value.c_str());
  }
}

PostgresConnection::PostgresConnection(const PostgresAddress& address) {
  std::string port = std::to_string(address.port);
  // A server that does not answer is given up on after a few seconds; once connected, a peer
  // that falls silent is found by keepalives within some 20 s, and unacknowledged writes are
  // given up on after 10 s.
  std::vector<std::pair<const char*, const char*>> settings = {
      {"host", address.host.c_str()},
      {"port", port.c_str()},
      {"dbname", address.database.c_str()},
      {"connect_timeout", "3"},
      {"application_name", "glimmora-server"},
      {"client_encoding", "UTF8"},
      {"keepalives", "1"},
      {"keepalives_idle", "10"},
      {"keepalives_interval", "5"},
      {"keepalives_count", "2"},
      {"tcp_user_timeout", "10000"},
  };
  if (!address.user.empty()) {
    settings.emplace_back("user", address.user.c_str());
  }
  std::vector<const char*> keys;
  std::vector<const char*> values;
  for (auto [key, value] : settings) {
    keys.push_back(key);
    values.push_back(value);
  }
  keys.push_back(nullptr);
  values.push_back(nullptr);
  // expand_dbname 0: the database name is a name, never read as connection settings.
  connection_ = PQconnectdbParams(keys.data(), values.data(), 0);
  if (connection_ == nullptr) {
    throw StoreError("out of memory");
  }
  if (PQstatus(connection_) != CONNECTION_OK) {
    std::string reason = error();
    PQfinish(connection_);
    connection_ = nullptr;
    throw StoreError(reason);
  }
  // The server's notices ("table does not exist, skipping") are not the log's business, and
  // libpq would write them to standard error.
  PQsetNoticeProcessor(
      connection_, [](void*, const char*) {}, nullptr);
}

PostgresConnection::~PostgresConnection() {
  PQfinish(connection_);
}

std::string PostgresConnection::error() const {
  return oneLine(PQerrorMessage(connection_));
}

void PostgresConnection::execute(const char* sql) {
  PostgresResult result(PQexec(connection_, sql));
  check(connection_, result, "running a statement");
}

PostgresResult PostgresConnection::query(const char* sql,
                                         std::initializer_list<std::string_view> parameters) {
  PostgresParameters values(parameters);
  PostgresResult result(PQexecParams(connection_, sql, values.count(), nullptr, values.values(),
                                     nullptr, nullptr, 0));
  check(connection_, result, "running a statement");
  return result;
}

void PostgresConnection::prepare(const char* name, const char* sql) {
  PostgresResult result(PQprepare(connection_, name, sql, 0, nullptr));
  check(connection_, result, "preparing a statement");
}

}  // namespace glimmora
