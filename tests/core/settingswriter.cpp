// A second program using the settings store, for the tests of two programs
// saving at once: settingswriter <folder> <section> <count> opens the store
// <count> times, each time writing one value of its own and one shared value.
#include "core/platform/settingsstore.h"

#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc != 4)
        return 2;
    core::SettingsStore::setLocation(QString::fromLocal8Bit(argv[1]));
    const QString section = QString::fromLocal8Bit(argv[2]);
    const int count = std::atoi(argv[3]);
    for (int i = 0; i < count; ++i) {
        core::SettingsStore store;
        store.writeInteger(section, QStringLiteral("k%1").arg(i), i);
        store.writeString(QStringLiteral("shared"), QStringLiteral("last"), section);
        if (!store.sync())
            return 1;
    }
    return 0;
}
