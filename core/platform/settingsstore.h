#pragma once
// Named integer and text values kept between runs, in sections.
//
// On Windows the values live in the registry under
// HKEY_CURRENT_USER\Software\Locallesem2 (one subkey per section); elsewhere
// in one INI file, Locallesem2.ini, in the user's configuration folder. Both
// games share the store. Integers are kept as decimal text; a missing or
// malformed value (not a number, empty, beyond the range of an int, a typed
// value such as "@Variant(...)") reads as the caller's default.
//
// Writes are kept in memory until sync() or the end of the store. Saving
// takes the file's lock, reads the file again, applies this store's changes
// to it (so values another program wrote meanwhile and lines the store does
// not understand stay as they are), writes a temporary file beside it,
// flushes it to disk and renames it over the old one: a crash leaves either
// the old file or the new one, never half a file. Something that is not a
// regular file in the file's place (a folder, a FIFO, a device) is neither
// read nor replaced, nor is a file without write permission or one that
// cannot be read. A failed save is tried once more, then reported by sync()
// and status() and logged as a warning; the changes stay in memory and go out
// with the next save. The lock and temporary files that a killed program
// leaves behind are removed when the next store opens.

#include <QString>
#include <memory>

namespace core {

class SettingsStore {
public:
    enum class Status { Ok, WriteFailed };

    SettingsStore();
    // Saves what is still unsaved; a failure is logged.
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    int readInteger(const QString& section, const QString& ident, int defaultValue) const;
    void writeInteger(const QString& section, const QString& ident, int value);
    QString readString(const QString& section, const QString& ident, const QString& defaultValue) const;
    void writeString(const QString& section, const QString& ident, const QString& value);
    bool valueExists(const QString& section, const QString& ident) const;
    void deleteKey(const QString& section, const QString& ident);

    // Saves the changes; false when they could not be written (twice). A
    // file that held lines the store does not understand is no failure.
    bool sync();
    // The outcome of the last save; Ok before any.
    Status status() const;
    // Why the last save failed, for the log; empty after a good one.
    QString errorString() const;
    QString fileName() const;

    // Redirects every store to an INI file in this folder (tests, portable
    // runs); an empty folder restores the default location.
    static void setLocation(const QString& folder);
    static QString location();
    // How many times a store of this process has read the file so far (a
    // large file costs its size in time and memory at every reading).
    static int readings();

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

// Parses decimal text as an int; false for anything else.
bool parseDecimalInt(const QString& text, int& value);

}  // namespace core
