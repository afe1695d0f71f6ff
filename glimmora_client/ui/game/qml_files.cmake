# The game screen's QML files. Included where the module is made: its ahead-of-time compiled files
# must all be listed in the directory that makes the module.
list(APPEND GLIMMORA_CLIENT_QML
  ui/game/ActionButton.qml
  ui/game/BankBar.qml
  ui/game/BonusBox.qml
  ui/game/CardBoard.qml
  ui/game/CardDialog.qml
  ui/game/CompactOpponentCard.qml
  ui/game/ConnectionOverlay.qml
  ui/game/GameLogPanel.qml
  ui/game/GamePage.qml
  ui/game/LeaveDialog.qml
  ui/game/HandOverCover.qml
  ui/game/LogEntry.qml
  ui/game/NoblesColumn.qml
  ui/game/OpponentColumn.qml
  ui/game/OpponentDetailOverlay.qml
  ui/game/PauseOverlay.qml
  ui/game/PlayerPanel.qml
  ui/game/RoundIconButton.qml
  ui/game/StandingsTable.qml
  ui/game/TierBlock.qml
  ui/game/VictoryPage.qml
  ui/game/widgets/CardBack.qml
  ui/game/widgets/CardThumb.qml
  ui/game/widgets/GameHUD.qml
  ui/game/widgets/FocusMark.qml
  ui/game/widgets/GemChip.qml
  ui/game/widgets/GemMark.qml
  ui/game/widgets/GemPalette.qml
  ui/game/widgets/GemToken.qml
  ui/game/widgets/HintGlow.qml
  ui/game/widgets/HudButton.qml
  ui/game/widgets/GlimmoraCardWidget.qml
  ui/game/widgets/MoveGlow.qml
  ui/game/widgets/NobleCard.qml
  ui/game/widgets/NobleHoverWidget.qml
  ui/game/widgets/Sizes.qml
  ui/game/widgets/SoftShadow.qml
  ui/game/widgets/SteadyDigits.qml)
set_source_files_properties(ui/game/widgets/GemPalette.qml ui/game/widgets/Sizes.qml
  PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
