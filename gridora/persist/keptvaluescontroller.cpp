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
    return sanitized(values);
}

bool writeKeptValues(const KeptValues& values)
{
    core::SettingsStore store;
    for (const KeptEntry& e : keptEntries())
        store.writeInteger(QString::fromLatin1(e.section), QString::fromLatin1(e.ident), values.*e.field);
    return store.sync();
}

}  // namespace gridora
