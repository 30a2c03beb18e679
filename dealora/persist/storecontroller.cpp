/*
 * Adapts the ValueStore interface to core::SettingsStore: each key's Latin-1 section and ident
 * become QStrings, and integers and text pass through with the key's default on integer reads.
 */
#include "storecontroller.h"

namespace dealora {

int StoreController::read(const StoredKey& key) const
{
    return store_.readInteger(QString::fromLatin1(key.section), QString::fromLatin1(key.ident), key.defaultValue);
}

void StoreController::write(const StoredKey& key, int value)
{
    store_.writeInteger(QString::fromLatin1(key.section), QString::fromLatin1(key.ident), value);
}

std::optional<std::string> StoreController::readText(const StoredText& key) const
{
    const QString section = QString::fromLatin1(key.section), ident = QString::fromLatin1(key.ident);
    // A missing text key gives nullopt rather than an empty string, which lets writeOptions tell a
    // deck never chosen from one cleared.
    if (!store_.valueExists(section, ident))
        return std::nullopt;
    return store_.readString(section, ident, QString()).toStdString();
}

void StoreController::writeText(const StoredText& key, const std::string& value)
{
    store_.writeString(QString::fromLatin1(key.section), QString::fromLatin1(key.ident), QString::fromStdString(value));
}

}  // namespace dealora
