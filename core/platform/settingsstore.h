#pragma once
// Named integer and text values kept between runs, in sections.
//
// On Windows the values live in the registry under
// HKEY_CURRENT_USER\Software\Locallesem2 (one subkey per section); elsewhere
// in one INI file, Locallesem2.ini, in the user's configuration folder. Both
// games share the store. Integers are kept as decimal text; a missing or
// malformed value (not a number, empty, beyond the range of an int) reads as
// the caller's default. Writes go out whole (lock file, temporary file,
// rename), so a crash never leaves half a file.

#include <QString>
#include <memory>

class QSettings;

namespace core {

class SettingsStore {
public:
    SettingsStore();
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    int readInteger(const QString& section, const QString& ident, int defaultValue) const;
    void writeInteger(const QString& section, const QString& ident, int value);
    QString readString(const QString& section, const QString& ident, const QString& defaultValue) const;
    void writeString(const QString& section, const QString& ident, const QString& value);
    bool valueExists(const QString& section, const QString& ident) const;
    void deleteKey(const QString& section, const QString& ident);

    // Flushes to disk; false when the file could not be written.
    bool sync();
    QString fileName() const;

    // Redirects every store to an INI file in this folder (tests, portable
    // runs); an empty folder restores the default location.
    static void setLocation(const QString& folder);
    static QString location();

private:
    std::unique_ptr<QSettings> settings_;
};

// Parses decimal text as an int; false for anything else.
bool parseDecimalInt(const QString& text, int& value);

}  // namespace core
