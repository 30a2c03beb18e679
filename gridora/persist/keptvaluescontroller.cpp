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
    {
        // The screen mode first, with the store opened for it alone.
        const core::SettingsStore store;
        read(store, entries.front());
    }
    const core::SettingsStore store;
    for (std::size_t i = 1; i < entries.size(); ++i)
        read(store, entries[i]);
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
