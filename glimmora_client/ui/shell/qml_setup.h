// What every QML engine that shows the client's screens needs, in the program, the screenshot
// tool and the QML tests alike.
#pragma once

class QQmlEngine;

namespace glimmora {

class ProviderContainer;

// Call once with a QGuiApplication alive, before any QML engine exists.
void prepareQmlApplication();

// Attaches the state container, reaches the Glimmora module and routes QML's network access
// through the process-wide client factory.
void configureEngine(QQmlEngine& engine, ProviderContainer& container);

// The root of the screen tree.
inline constexpr const char* kGlimmoraAppUrl = "qrc:/qt/qml/Glimmora/ui/shell/GlimmoraApp.qml";

}  // namespace glimmora
