/*
 * Puts a setup in bounds by starting from the defaults and copying over only what passes. The two
 * counts stand or fall together. Each name, each difficulty and the turn length is judged alone,
 * so one bad entry leaves the rest intact.
 */
#include "glimmora_client/core/persistence/stored_game_setup.h"

#include "glimmora_client/repository/local_game_save.h"

namespace glimmora {

namespace {

bool isDifficulty(const QString& name) {
  return name == "easy" || name == "standard" || name == "hard" || name == "expert";
}

// A cut never splits a character written as two UTF-16 units.
QString cutToLength(const QString& name, int length) {
  const QList<uint> characters = name.toUcs4();
  if (characters.size() <= length) {
    return name;
  }
  return QString::fromUcs4(reinterpret_cast<const char32_t*>(characters.constData()), length);
}

}  // namespace

int nameLength(const QString& name) {
  return static_cast<int>(name.toUcs4().size());
}

StoredGameSetup StoredGameSetup::sanitized(StoredGameSetup raw) {
  StoredGameSetup setup;
  // 3 people and 2 bots are each in range but make 5 seats, so both counts keep the default of 1.
  const bool countsFit = raw.people >= 1 && raw.people <= kMaxSeats && raw.bots >= 0 &&
                         raw.bots <= kOtherSeats && raw.people + raw.bots >= 2 &&
                         raw.people + raw.bots <= kMaxSeats;
  if (countsFit) {
    setup.people = raw.people;
    setup.bots = raw.bots;
  }
  for (int i = 0; i < kOtherSeats; ++i) {
    if (i < raw.names.size()) {
      // The second trim drops a space left at the end when the cut falls just after one.
      setup.names[i] = cutToLength(raw.names[i].trimmed(), kMaxNameLength).trimmed();
    }
    if (i < raw.difficulties.size() && isDifficulty(raw.difficulties[i])) {
      setup.difficulties[i] = raw.difficulties[i];
    }
  }
  if (isLocalTurnLength(raw.turnSeconds)) {
    setup.turnSeconds = raw.turnSeconds;
  }
  return setup;
}

}  // namespace glimmora
