// Effects, volumes, turn duration, theme, language and server address. Every control shows its state cell
// and hands changes to the cell's holder, which stores them at once: there is no save button.
pragma ComponentBehavior: Bound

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
    readonly property var language: Providers.languageProvider

    // The page keeps its dark background in both themes, so its controls stay dark with light text.
    Material.theme: Material.Dark
    Material.background: GlimmoraColors.darkSurface
    Material.foreground: "white"

    background: Rectangle { color: GlimmoraColors.blueGrey }

    header: ToolBar {
        Material.background: "transparent"
        Material.elevation: 0
        implicitHeight: 48 * Sizes.pageScale

        RowLayout {
            anchors.fill: parent
            spacing: 8

            ToolButton {
                objectName: "backButton"
                implicitWidth: 48 * Sizes.pageScale
                implicitHeight: 48 * Sizes.pageScale
                contentItem: MaterialIcon {
                    glyph: Glyphs.arrowBack
                    size: 24 * Sizes.pageScale
                    color: "white"
                }
                onClicked: page.StackView.view.pop()
            }
            Label {
                Layout.fillWidth: true
                text: qsTr("Settings")
                color: "white"
                font.pixelSize: 20 * Sizes.pageScale
            }
        }
    }

    ServerReachabilityCheck {
        id: serverTest
        onConnecting: message => MessageBar.show(message, MessageBar.Info, 4000)
        onSucceeded: message => MessageBar.show(message, MessageBar.Success, 4000)
        onFailed: message => MessageBar.show(message, MessageBar.Failure, 4000)
    }

    Flickable {
        id: scroller
        objectName: "settingsScroller"
        anchors.fill: parent
        // The header is transparent: text scrolled up would otherwise show through it.
        clip: true
        contentHeight: column.implicitHeight * column.scale
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: column
            // Larger with a larger window; the width is laid out before the scale is applied.
            scale: Sizes.pageScale
            transformOrigin: Item.TopLeft
            width: Math.min(scroller.width / scale - 48, 760)
            x: (scroller.width - width * scale) / 2
            spacing: 4

            SectionHeader { title: qsTr("VIDEO") }
            SettingTile {
                Layout.fillWidth: true
                title: qsTr("Enable Animations")
                subtitle: qsTr("Particles and visual flair")

                Switch {
                    objectName: "effectsSwitch"
                    checked: page.visual.state.enableEffects
                    Material.accent: GlimmoraColors.amber
                    onToggled: page.visual.toggle(checked)
                }
            }
            SettingTile {
                Layout.fillWidth: true
                title: qsTr("Gem Shapes")
                subtitle: qsTr("A shape on each gem colour, to tell gems apart without colour")

                Switch {
                    objectName: "gemMarksSwitch"
                    checked: page.visual.state.gemMarks
                    Material.accent: GlimmoraColors.amber
                    onToggled: page.visual.showGemMarks(checked)
                }
            }
            Divider {}

            SectionHeader { title: qsTr("AUDIO") }
            VolumeSlider {
                objectName: "musicVolume"
                Layout.fillWidth: true
                label: qsTr("Music Volume")
                value: page.visual.state.bgmVolume
                onChanged: value => page.visual.updateBgmVolume(value)
            }
            VolumeSlider {
                objectName: "effectsVolume"
                Layout.fillWidth: true
                label: qsTr("Sound Effects")
                value: page.visual.state.sfxVolume
                onChanged: value => page.visual.updateSfxVolume(value)
            }
            Divider {}

            SectionHeader { title: qsTr("GAMEPLAY") }
            SettingTile {
                Layout.fillWidth: true
                title: qsTr("Turn Duration")
                subtitle: qsTr("Time limit per turn (Single Player / Host)")

                ComboBox {
                    id: durationBox
                    objectName: "turnDurationBox"
                    readonly property int seconds: page.gameplay.state.turnDuration
                    model: [30, 45, 60, 90]
                    currentIndex: model.indexOf(seconds)
                    // A stored duration off the list is still shown as it is.
                    displayText: qsTr("%1s").arg(seconds)
                    delegate: ItemDelegate {
                        required property int modelData
                        required property int index
                        width: ListView.view.width
                        text: qsTr("%1s").arg(modelData)
                        highlighted: index === durationBox.currentIndex
                    }
                    onActivated: index => {
                        if (index >= 0) {
                            page.gameplay.setTurnDuration(durationBox.model[index])
                        }
                    }
                }
            }
            SettingTile {
                Layout.fillWidth: true
                title: qsTr("Turn Alert")
                subtitle: qsTr("Flash the taskbar when your turn comes while the window is in the background")

                Switch {
                    objectName: "turnAlertSwitch"
                    checked: page.gameplay.state.turnAlert
                    Material.accent: GlimmoraColors.amber
                    onToggled: page.gameplay.setTurnAlert(checked)
                }
            }
            Divider {}

            SectionHeader { title: qsTr("APP THEME") }
            RowLayout {
                Layout.fillWidth: true

                Repeater {
                    model: [
                        { key: "Dark", label: qsTr("Dark"), swatch: "black", mode: ThemeNotifier.Dark },
                        { key: "Light", label: qsTr("Light"), swatch: "white", mode: ThemeNotifier.Light },
                        { key: "System", label: qsTr("System"), swatch: "grey", mode: ThemeNotifier.System }
                    ]
                    delegate: ThemeOption {
                        required property var modelData
                        objectName: "themeOption" + modelData.key
                        Layout.fillWidth: true
                        label: modelData.label
                        color: modelData.swatch
                        isSelected: page.themeMode.state === modelData.mode
                        onTapped: page.themeMode.setTheme(modelData.mode)
                    }
                }
            }
            Divider {}

            SectionHeader { title: qsTr("LANGUAGE") }
            SettingTile {
                Layout.fillWidth: true
                title: qsTr("Language")
                subtitle: qsTr("Texts of every screen, changed at once")

                ComboBox {
                    id: languageBox
                    objectName: "languageBox"
                    Layout.preferredWidth: 160
                    textRole: "text"
                    valueRole: "value"
                    // Each language is named in its own words, the same in every language.
                    model: [
                        { text: QT_TRANSLATE_NOOP("Invariant", "English"), value: LanguageNotifier.English },
                        { text: QT_TRANSLATE_NOOP("Invariant", "简体中文"), value: LanguageNotifier.SimplifiedChinese }
                    ]
                    currentIndex: [LanguageNotifier.English,
                                   LanguageNotifier.SimplifiedChinese].indexOf(page.language.state)
                    // Later, since the change re-evaluates this very list while its popup reports.
                    onActivated: Qt.callLater(page.language.setLanguage, currentValue)
                }
            }
            Divider {}

            SectionHeader { title: qsTr("NETWORK") }
            OutlinedTextField {
                objectName: "serverAddressField"
                // An address is shown as typed, in both cases.
                font.family: TextFaces.reading
                Layout.fillWidth: true
                Layout.topMargin: 8
                label: qsTr("Server Address")
                // Taken once: a later change of the cell does not rewrite what is being typed.
                Component.onCompleted: text = page.serverConfig.state
                onTextEdited: page.serverConfig.setUrl(text)
            }
            Button {
                objectName: "testConnectionButton"
                Layout.alignment: Qt.AlignRight
                flat: true
                text: qsTr("Test Connection")
                Material.foreground: GlimmoraColors.amber
                contentItem: RowLayout {
                    spacing: 8
                    MaterialIcon {
                        glyph: Glyphs.wifiFind
                        size: 20
                        color: GlimmoraColors.amber
                    }
                    Label {
                        text: qsTr("Test Connection")
                        color: GlimmoraColors.amber
                        font.pixelSize: 14
                    }
                }
                onClicked: serverTest.run(page.serverConfig.state)
            }
            Divider {}

            SectionHeader { title: qsTr("ABOUT") }
            SettingTile {
                Layout.fillWidth: true
                Layout.bottomMargin: 24
                glyph: Glyphs.infoOutline
                title: QT_TRANSLATE_NOOP("Invariant", "Glimmora Vellicor")
                subtitle: qsTr("Version 3.2.0 (Alpha)")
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
