// Attacks on what the server keeps for players rather than for connections: rooms created and
// left, started games that everyone leaves, and a dropped lobby player's id taken by a
// stranger. Each runs on the attack's event loop and reports its end to the Attackers.
#pragma once

namespace glimmora::loadtest {

class Attackers;

// Logs in under a fresh id, creates a room and drops the connection once it has one.
void hoardRoom(Attackers& owner);
// Two fresh ids create and start a game of one-second turns, then both drop.
void abandonGame(Attackers& owner);
// A fresh id creates a room and drops; a stranger then logs in with the same id, without its
// token, and tries to join that room.
void takeLobbyId(Attackers& owner);

}  // namespace glimmora::loadtest
