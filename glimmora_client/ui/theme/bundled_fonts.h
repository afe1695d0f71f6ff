// Registers the fonts compiled into the client, the fallback for the Chinese labels, and makes
// the theme's face the application's default font.
#pragma once

namespace glimmora {

// Needs a QGuiApplication. A font that fails to load is reported on the console and the text
// falls back to a system font.
void loadBundledFonts();

}  // namespace glimmora
