// The PostgreSQL store's tables: the checks that refuse a database that is not ours or is newer
// than this program, and the schema's versioned migrations (the glimmora_schema table).
#pragma once

#include "glimmora_server/store/postgres_connection.h"

namespace glimmora {

// The schema version this program writes; a database with a higher one is refused.
inline constexpr int kPostgresSchemaVersion = 1;

// Refuses (StoreError, before anything is written) a database whose encoding cannot hold the
// records' text, with a newer schema, or with a rooms table of another program's; then brings
// the schema to the current version in one transaction. Servers starting at once against the
// same database take turns: the transaction holds an advisory lock of this program's.
void preparePostgresSchema(PostgresConnection& connection);

}  // namespace glimmora
