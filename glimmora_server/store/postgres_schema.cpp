// The database's checks and migrations.
#include "glimmora_server/store/postgres_schema.h"

#include <array>
#include <string>

#include "glimmora_server/server_log.h"

namespace glimmora {

namespace {

// Migration i takes the schema from version i to version i + 1. Never edit one that has been
// released; add the next.
constexpr std::array<const char*, kPostgresSchemaVersion> kMigrations = {
    // The game of each room, as one JSON record rewritten after every change (the same record
    // as the SQLite file's). "status" is "playing", "finished" or "abandoned"; only playing
    // games are restored at start. "owner_revision" is the fencing number of the server that
    // wrote the record: a save from an owner with an older one is refused.
    "CREATE TABLE glimmora_schema (version integer NOT NULL);"
    "INSERT INTO glimmora_schema (version) VALUES (0);"
    "CREATE TABLE rooms ("
    "  id text PRIMARY KEY,"
    "  owner_revision bigint NOT NULL DEFAULT 0,"
    "  status text NOT NULL,"
    "  record text NOT NULL,"
    "  updated_at bigint NOT NULL);"
    "CREATE INDEX rooms_by_status ON rooms (status);",
};

// Any number of this program's own: servers of other programs sharing the database would have
// to pick the same one by chance.
constexpr const char* kMigrationLock = "SELECT pg_advisory_xact_lock(7146093268540981)";

std::int64_t schemaVersion(PostgresConnection& connection) {
  PostgresResult exists = connection.query("SELECT to_regclass('glimmora_schema') IS NOT NULL", {});
  if (std::string(PQgetvalue(exists.get(), 0, 0)) != "t") {
    PostgresResult rooms = connection.query("SELECT to_regclass('rooms') IS NOT NULL", {});
    if (std::string(PQgetvalue(rooms.get(), 0, 0)) == "t") {
      throw StoreError("it holds a table named rooms that another program made");
    }
    return 0;
  }
  PostgresResult version = connection.query("SELECT version FROM glimmora_schema", {});
  if (PQntuples(version.get()) != 1) {
    throw StoreError("its glimmora_schema table does not hold one version");
  }
  return std::stoll(PQgetvalue(version.get(), 0, 0));
}

void checkEncoding(PostgresConnection& connection) {
  PostgresResult encoding = connection.query("SHOW server_encoding", {});
  std::string name = PQgetvalue(encoding.get(), 0, 0);
  if (name != "UTF8") {
    throw StoreError("the database's encoding is " + ServerLog::quote(name, 32) +
                     ", which cannot hold every player's name: create it with ENCODING 'UTF8'");
  }
}

}  // namespace

void preparePostgresSchema(PostgresConnection& connection) {
  checkEncoding(connection);
  connection.execute("BEGIN");
  try {
    connection.execute(kMigrationLock);
    std::int64_t version = schemaVersion(connection);
    if (version > kPostgresSchemaVersion) {
      throw StoreError("it was written by a newer glimmora-server (schema version " +
                       std::to_string(version) + "; this one reads up to " +
                       std::to_string(kPostgresSchemaVersion) + ")");
    }
    for (auto i = static_cast<std::size_t>(version); i < kMigrations.size(); ++i) {
      connection.execute(kMigrations[i]);
    }
    connection.query("UPDATE glimmora_schema SET version = $1",
                     {std::to_string(kPostgresSchemaVersion)});
    connection.execute("COMMIT");
  } catch (...) {
    PostgresResult(PQexec(connection.handle(), "ROLLBACK"));
    throw;
  }
}

}  // namespace glimmora
