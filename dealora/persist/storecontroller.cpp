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

}  // namespace dealora
