/*
 * Each call constructs a QSettings with the same organisation and application name.
 */
#include "app/user_settings.h"

namespace clipora {

QSettings UserSettings() { return QSettings(QStringLiteral("Clipora"), QStringLiteral("Clipora")); }

}  // namespace clipora
