#pragma once
// The settings file as each platform reads and replaces it (the part of the
// store below its values): one implementation per platform, chosen by the
// build.

#include "inidocument.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

namespace core::settingsfile {

// How long a save waits for another program's save to finish.
constexpr int LockWaitMs = 2000;

inline QString lockPath(const QString& file) { return file + QStringLiteral(".lock"); }
inline QString tempPath(const QString& file) { return file + QStringLiteral(".tmp"); }

// What tells one version of the file from another: a save by any program
// replaces the file (a new inode), an edit in place changes its time or size.
struct Stamp {
    quint64 device = 0, inode = 0;
    qint64 size = 0, seconds = 0, nanoseconds = 0;
    bool operator==(const Stamp&) const = default;
};

// What reading the file found.
struct Read {
    enum Kind { Missing, Done, Unreadable } kind = Missing;
    QByteArray bytes;
    QString error;
    std::optional<Stamp> stamp;  // of the file that was read, where the platform tells
};

Read read(const QString& path);

// Removes the lock and temporary files a killed program left behind, unless
// a save is running.
void removeLeftovers(const QString& file);

// One try at a save: under the file's lock, `apply` goes on what is on disk
// now and the result replaces the file. On return `document` and `stamp`
// hold what is on disk (with the changes, even when the write failed).
bool save(const QString& file, IniDocument& document, std::optional<Stamp>& stamp,
          const std::function<void(IniDocument&)>& apply, QString& why);

}  // namespace core::settingsfile
