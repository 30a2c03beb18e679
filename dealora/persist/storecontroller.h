#pragma once
// The stored values of the video poker game through the settings store.

#include "storedstate.h"

#include "core/platform/settingsstore.h"

namespace dealora {

class StoreController : public ValueStore {
public:
    int read(const StoredKey& key) const override;
    void write(const StoredKey& key, int value) override;
    std::optional<std::string> readText(const StoredText& key) const override;
    void writeText(const StoredText& key, const std::string& value) override;
    // Saves what was written; false when the file could not be written.
    bool sync() { return store_.sync(); }

private:
    core::SettingsStore store_;
};

}  // namespace dealora
