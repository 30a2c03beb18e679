// The settings file on Windows (a store redirected to a folder; the default
// store is the registry): QLockFile and QSaveFile.
#include "settingsfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>

namespace core::settingsfile {

// Tells three outcomes apart: a missing path returns the default Read untouched, a path that is
// not a regular file or cannot be opened becomes Unreadable with a message, and a readable file
// becomes Done with all its bytes.
Read read(const QString& path)
{
    Read r;
    const QFileInfo info(path);
    if (!info.exists())
        return r;
    QFile f(path);
    if (!info.isFile() || !f.open(QIODevice::ReadOnly)) {
        r.kind = Read::Unreadable;
        r.error = QStringLiteral("cannot read %1").arg(path);
        return r;
    }
    r.bytes = f.readAll();
    r.kind = Read::Done;
    return r;
}

void removeLeftovers(const QString& file)
{
    // The temporary file is deleted only when the lock can be taken without waiting; while another
    // program holds it, that program's save may still be using the file.
    QLockFile lock(lockPath(file));
    if (lock.tryLock(0))
        QFile::remove(tempPath(file));
}

// The lock is held from the fresh read to the commit, so no other writer's save can land in
// between. The changes are applied to what is on disk now, and the caller's document is replaced
// only after a successful commit, so a failure leaves it unchanged.
bool save(const QString& file, IniDocument& document, std::optional<Stamp>&,
          const std::function<void(IniDocument&)>& apply, QString& why)
{
    // The folder must exist before the lock file can be made in it.
    QDir().mkpath(QFileInfo(file).absolutePath());
    QLockFile lock(lockPath(file));
    if (!lock.tryLock(LockWaitMs)) {
        why = QStringLiteral("%1 stays locked by another program").arg(lockPath(file));
        return false;
    }
    const Read onDisk = read(file);
    if (onDisk.kind == Read::Unreadable) {
        why = onDisk.error;
        return false;
    }
    // Only a file that was actually read is checked for write permission.
    if (onDisk.kind == Read::Done && !QFileInfo(file).isWritable()) {
        why = QStringLiteral("%1 is read-only").arg(file);
        return false;
    }
    IniDocument merged = IniDocument::parse(onDisk.bytes);
    apply(merged);
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(merged.toBytes()) < 0 || !out.commit()) {
        why = QStringLiteral("cannot write %1: %2").arg(file, out.errorString());
        return false;
    }
    document = std::move(merged);
    return true;
}
}  // namespace core::settingsfile
