#include "settingsregistry.h"

namespace core {

// No registry here: the store keeps its INI file.
std::unique_ptr<SettingsRegistry> openSettingsRegistry(const QString&) { return nullptr; }

}  // namespace core
