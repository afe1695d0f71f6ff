// What a local game's setup must hold before it starts: 2 to 4 seats with at least one person, and
// when several people share the screen, each has a name of their own that the table can show.
#pragma once

#include <QString>
#include <QStringList>

namespace glimmora {

// Empty when the people named in `names` (in seat order, the local player first) can sit down with
// `bots` bots; otherwise the first problem, in the language shown. With one person their name is
// taken as typed; with several every name must be nonempty once trimmed, at most
// StoredGameSetup::kMaxNameLength characters, and differ from the others whatever the case.
QString setupProblem(const QStringList& names, int bots);

}  // namespace glimmora
