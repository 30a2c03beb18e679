#include "keptvaluescontroller.h"

#include "core/platform/settingsstore.h"

namespace gridora {

KeptValues readKeptValues()
{
    const KeptValues defaults;
    KeptValues values;
    const auto& entries = keptEntries();
    auto read = [&defaults, &values](const core::SettingsStore& store, const KeptEntry& e) {
        values.*e.field = store.readInteger(QString::fromLatin1(e.section), QString::fromLatin1(e.ident), defaults.*e.field);
    };
    // One reading of the file for all of them (the screen mode first): a
    // large file is read and parsed once, not once a group.
    const core::SettingsStore store;
    for (const KeptEntry& e : entries)
        read(store, e);
    values.deck = store.readString(QString::fromLatin1(DeckSection), QString::fromLatin1(DeckIdent), QString()).toStdString();
    return sanitized(values);
}

bool writeKeptValues(const KeptValues& values)
{
    core::SettingsStore store;
    for (const KeptEntry& e : keptEntries())
        store.writeInteger(QString::fromLatin1(e.section), QString::fromLatin1(e.ident), values.*e.field);
    // Only a player who chose a deck once has the key.
    const QString section = QString::fromLatin1(DeckSection), ident = QString::fromLatin1(DeckIdent);
    if (!values.deck.empty() || store.valueExists(section, ident))
        store.writeString(section, ident, QString::fromStdString(values.deck));
    return store.sync();
}

}  // namespace gridora
