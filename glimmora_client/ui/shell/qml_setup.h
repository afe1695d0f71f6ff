// What every QML engine that shows the client's screens needs, in the program, the screenshot
// tool and the QML tests alike.
#pragma once

class QQmlApplicationEngine;
class QQmlEngine;
class QQuickWindow;

namespace glimmora {

class ProviderContainer;

// Call once with a QGuiApplication alive, before any QML engine exists.
void prepareQmlApplication();

// Attaches the state container, reaches the Glimmora module and routes QML's network access
// through the process-wide client factory.
void configureEngine(QQmlEngine& engine, ProviderContainer& container);

// The root of the screen tree.
inline constexpr const char* kGlimmoraAppUrl = "qrc:/qt/qml/Glimmora/ui/shell/GlimmoraApp.qml";

// Configures `engine` and loads the application's window into it, not yet shown; null when the
// window could not be created (QML's own warnings say why).
QQuickWindow* loadApplicationWindow(QQmlApplicationEngine& engine, ProviderContainer& container);

}  // namespace glimmora
