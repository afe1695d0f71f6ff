// The last choices of the local game's setup as the settings keep them: how many people share the
// screen and the names of those after the first, how many bots and each one's difficulty, and the
// turn length. Read back from a file anyone can edit, so every value is put in bounds on reading.
#pragma once

#include <QString>
#include <QStringList>

namespace glimmora {

struct StoredGameSetup {
  static constexpr int kMaxSeats = 4;
  // People and bots after the first person: a name and a difficulty kept for each, used or not.
  static constexpr int kOtherSeats = kMaxSeats - 1;
  static constexpr int kMaxNameLength = 20;

  // 1 to 4; with bots, 2 to 4 seats in all.
  int people = 1;
  // Always kOtherSeats names, trimmed, at most kMaxNameLength characters; empty for a name never
  // given.
  QStringList names{QString(), QString(), QString()};
  int bots = 1;
  // Always kOtherSeats of "easy", "standard", "hard" and "expert".
  QStringList difficulties{"standard", "standard", "standard"};
  // A local game's turn length in seconds, 0 for no limit.
  int turnSeconds = 0;

  bool operator==(const StoredGameSetup&) const = default;

  // `raw` with every value out of bounds or unknown replaced by its default: a count outside its
  // range or making a game of fewer than 2 or more than 4 seats, an unknown difficulty or turn
  // length; names are trimmed and cut to length, the lists filled or cut to kOtherSeats.
  static StoredGameSetup sanitized(StoredGameSetup raw);
};

// The characters of `name` as a reader counts them (code points, not UTF-16 units).
int nameLength(const QString& name);

}  // namespace glimmora
