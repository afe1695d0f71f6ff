# The lobby's QML files, included where the module is made (see ui/game/qml_files.cmake).
list(APPEND GLIMMORA_CLIENT_QML ui/lobby/LobbyButton.qml ui/lobby/LobbyPage.qml)
