// Effects, volumes, turn duration, theme and server address. Every control shows its state cell
// and hands changes to the cell's holder, which stores them at once: there is no save button.
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Glimmora

Page {
    id: page
    objectName: "settingsPage"

    readonly property var visual: Providers.visualSettingsProvider
    readonly property var gameplay: Providers.gameplaySettingsProvider
    readonly property var themeMode: Providers.themeProvider
    readonly property var serverConfig: Providers.serverConfigProvider

    // The page keeps its dark background in both themes, so its controls stay dark with light text.
    Material.theme: Material.Dark
    Material.background: GlimmoraColors.darkSurface
    Material.foreground: "white"

    background: Rectangle { color: GlimmoraColors.blueGrey }

    header: ToolBar {
        Material.background: "transparent"
        Material.elevation: 0

        RowLayout {
            anchors.fill: parent
            spacing: 8

            ToolButton {
                objectName: "backButton"
                contentItem: MaterialIcon {
                    glyph: Glyphs.arrowBack
                    color: "white"
                }
                onClicked: page.StackView.view.pop()
            }
            Label {
                Layout.fillWidth: true
                text: "Settings"
                color: "white"
                font.pixelSize: 20
            }
        }
    }

    ServerConnectionTest {
        id: serverTest
        onConnecting: message => MessageBar.show(message, MessageBar.Info, 4000)
        onSucceeded: message => MessageBar.show(message, MessageBar.Success, 4000)
        onFailed: message => MessageBar.show(message, MessageBar.Failure, 4000)
    }

    Flickable {
        id: scroller
        anchors.fill: parent
        contentHeight: column.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: column
            width: Math.min(scroller.width - 48, 760)
            x: (scroller.width - width) / 2
            spacing: 4

            SectionHeader { title: "VIDEO" }
            SettingTile {
                Layout.fillWidth: true
                title: "Enable Animations"
                subtitle: "Particles and visual flair"

                Switch {
                    objectName: "effectsSwitch"
                    checked: page.visual.state.enableEffects
                    Material.accent: GlimmoraColors.amber
                    onToggled: page.visual.toggle(checked)
                }
            }
            Divider {}

            SectionHeader { title: "AUDIO" }
            VolumeSlider {
                objectName: "musicVolume"
                Layout.fillWidth: true
                label: "Music Volume"
                value: page.visual.state.bgmVolume
                onChanged: value => page.visual.updateBgmVolume(value)
            }
            VolumeSlider {
                objectName: "effectsVolume"
                Layout.fillWidth: true
                label: "Sound Effects"
                value: page.visual.state.sfxVolume
                onChanged: value => page.visual.updateSfxVolume(value)
            }
            Divider {}

            SectionHeader { title: "GAMEPLAY" }
            SettingTile {
                Layout.fillWidth: true
                title: "Turn Duration"
                subtitle: "Time limit per turn (Single Player / Host)"

                ComboBox {
                    id: durationBox
                    objectName: "turnDurationBox"
                    readonly property int seconds: page.gameplay.state.turnDuration
                    model: [30, 45, 60, 90]
                    currentIndex: model.indexOf(seconds)
                    // A stored duration off the list is still shown as it is.
                    displayText: seconds + "s"
                    delegate: ItemDelegate {
                        required property int modelData
                        required property int index
                        width: ListView.view.width
                        text: modelData + "s"
                        highlighted: index === durationBox.currentIndex
                    }
                    onActivated: index => {
                        if (index >= 0) {
                            page.gameplay.setTurnDuration(durationBox.model[index])
                        }
                    }
                }
            }
            Divider {}

            SectionHeader { title: "APP THEME" }
            RowLayout {
                Layout.fillWidth: true

                Repeater {
                    model: [
                        { label: "Dark", swatch: "black", mode: ThemeNotifier.Dark },
                        { label: "Light", swatch: "white", mode: ThemeNotifier.Light },
                        { label: "System", swatch: "grey", mode: ThemeNotifier.System }
                    ]
                    delegate: ThemeOption {
                        required property var modelData
                        objectName: "themeOption" + modelData.label
                        Layout.fillWidth: true
                        label: modelData.label
                        color: modelData.swatch
                        isSelected: page.themeMode.state === modelData.mode
                        onTapped: page.themeMode.setTheme(modelData.mode)
                    }
                }
            }
            Divider {}

            SectionHeader { title: "NETWORK" }
            OutlinedTextField {
                objectName: "serverAddressField"
                Layout.fillWidth: true
                Layout.topMargin: 8
                label: "Server Address"
                // Taken once: a later change of the cell does not rewrite what is being typed.
                Component.onCompleted: text = page.serverConfig.state
                onTextEdited: page.serverConfig.setUrl(text)
            }
            Button {
                objectName: "testConnectionButton"
                Layout.alignment: Qt.AlignRight
                flat: true
                text: "Test Connection"
                Material.foreground: GlimmoraColors.amber
                contentItem: RowLayout {
                    spacing: 8
                    MaterialIcon {
                        glyph: Glyphs.wifiFind
                        size: 20
                        color: GlimmoraColors.amber
                    }
                    Label {
                        text: "Test Connection"
                        color: GlimmoraColors.amber
                        font.pixelSize: 14
                    }
                }
                onClicked: serverTest.run(page.serverConfig.state)
            }
            Divider {}

            SectionHeader { title: "ABOUT" }
            SettingTile {
                Layout.fillWidth: true
                Layout.bottomMargin: 24
                glyph: Glyphs.infoOutline
                title: "Glimmora Vellicor"
                subtitle: "Version 3.2.0 (Alpha)"
            }
        }
    }

    component Divider: Rectangle {
        Layout.fillWidth: true
        Layout.topMargin: 12
        implicitHeight: 1
        color: Qt.rgba(1, 1, 1, 0.12)
    }
}
