// The module is compiled into the binary under qrc:/qt/qml, which Qt 6.4 does not search by itself.
#include "glimmora_client/ui/shell/qml_setup.h"

#include <QQmlApplicationEngine>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QQuickWindow>

#include "glimmora_client/core/network/my_http_overrides.h"
#include "glimmora_client/core/providers/provider_container.h"
#include "glimmora_client/ui/theme/bundled_fonts.h"

namespace glimmora {

void prepareQmlApplication() {
  // The window background is transparent, which needs an alpha channel from the start.
  QQuickWindow::setDefaultAlphaBuffer(true);
  QQuickStyle::setStyle("Material");
  loadBundledFonts();
}

void configureEngine(QQmlEngine& engine, ProviderContainer& container) {
  engine.addImportPath("qrc:/qt/qml");
  engine.setNetworkAccessManagerFactory(&MyHttpOverrides::current());
  ProviderContainer::attach(engine, container);
}

QQuickWindow* loadApplicationWindow(QQmlApplicationEngine& engine, ProviderContainer& container) {
  configureEngine(engine, container);
  engine.load(QUrl(kGlimmoraAppUrl));
  return engine.rootObjects().isEmpty()
             ? nullptr
             : qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
}

}  // namespace glimmora
