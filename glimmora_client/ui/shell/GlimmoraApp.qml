// The window and the root of the screen tree: one theme from appThemeProvider for everything, the
// progress screen while the stored identity loads, then the screen stack on the welcome page.
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Glimmora

ApplicationWindow {
    id: app

    readonly property var theme: Providers.appThemeProvider.themeData
    readonly property bool identityLoading:
        Providers.identityLoaderProvider.status === IdentityLoader.Running

    title: "Glimmora Vellicor"
    width: 1100
    height: 700
    minimumWidth: 960
    minimumHeight: 600
    flags: Qt.Window | Qt.FramelessWindowHint
    color: "transparent"

    Material.theme: theme.dark ? Material.Dark : Material.Light
    Material.primary: theme.primary
    Material.accent: theme.primary
    Material.background: theme.scaffoldBackground
    Material.foreground: theme.onBackground
    font.family: theme.fontFamily

    // Every screen's scale follows the window's size.
    Binding {
        target: Sizes
        property: "window"
        value: Qt.size(app.width, app.height)
        when: app.width > 0 && app.height > 0
    }

    FramelessWindow {
        anchors.fill: parent

        Loader {
            id: screenLoader
            anchors.fill: parent
            sourceComponent: app.identityLoading ? loadingScreen : screenStack
        }
        MessageBarView {}
    }

    // A page may ask before the window closes (an online game's seat); every other page, a local
    // game included (it is kept as it stands), lets the window close at once.
    onClosing: close => {
        const current = screenLoader.item ? screenLoader.item.currentItem : null
        if (current && current.confirmsClose === true) {
            close.accepted = false
            current.offerToLeave(true)
        }
    }

    Component {
        id: loadingScreen
        LoadingScreen {}
    }
    Component {
        id: screenStack
        StackView {
            objectName: "screenStack"
            initialItem: WelcomePage {}
        }
    }
}
