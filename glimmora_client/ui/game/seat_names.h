// The names the game screen shows for the seats.
#pragma once

#include <QString>

#include "glimmora_shared/models/player_identity.h"

namespace glimmora {

// A bot's generated name ("HARD BOT 1") in the screens' language; any other name as given. The
// name itself is not changed: the bot's difficulty is read from it.
QString seatDisplayName(const PlayerIdentity& seat);

}  // namespace glimmora
