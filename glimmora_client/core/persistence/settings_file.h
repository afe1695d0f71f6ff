// The settings file on disk: an INI file read whole at start and replaced whole on each write.
#pragma once

#include <QString>
#include <QVariantMap>

namespace glimmora {

// Every key the file holds; an absent file holds none. A file with damaged lines still gives every
// line that can be parsed. Throws PreferencesError when the file cannot be opened at all.
QVariantMap readSettingsFile(const QString& path);

// Puts every value into the file and replaces it in one atomic step, so a reader, or a crash
// half-way, sees either the old file or the new one. Throws PreferencesError when it fails.
void writeSettingsFile(const QString& path, const QVariantMap& values);

}  // namespace glimmora
