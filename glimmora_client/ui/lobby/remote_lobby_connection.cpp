// Relays the repository's events and both ways a connection can end: an error, or a close that
// nobody asked for (a server that goes away is no error to the socket).
#include "glimmora_client/ui/lobby/remote_lobby_connection.h"

#include "glimmora_client/core/network/resume_token_store.h"

namespace glimmora {

RemoteLobbyConnection::RemoteLobbyConnection(const QString& url, QObject* parent)
    : LobbyConnection(parent), repository_(url, nullptr, &ResumeTokenStore::shared()) {
  connect(&repository_, &RemoteGameRepository::eventReceived, this,
          &LobbyConnection::eventReceived);
  connect(&repository_, &RemoteGameRepository::eventError, this,
          &LobbyConnection::connectionFailed);
  connect(&repository_, &IGameRepository::connectionLost, this, &LobbyConnection::connectionFailed);
}

std::unique_ptr<LobbyConnection> RemoteLobbyConnection::open(const QString& url) {
  return std::make_unique<RemoteLobbyConnection>(url);
}

}  // namespace glimmora
