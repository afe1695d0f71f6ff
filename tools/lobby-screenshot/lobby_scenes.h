// The states of the lobby, and of the online game screen it opens, that the tool can show.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

namespace glimmora {

// "disconnected", "connected", "host", ...: the scenes captureLobbyScene draws.
const QStringList& lobbyScenes();

// Throws std::runtime_error naming what went wrong.
QImage captureLobbyScene(const QString& scene, const QString& theme, QSize size);

}  // namespace glimmora
