// The settings file on POSIX systems: read whole, locked with flock on a
// lock file beside it, replaced by a flushed temporary file and a rename.
#include "settingsfile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace core::settingsfile {

namespace {
QString systemError(const char* what, const QString& path)
{
    return QStringLiteral("%1 %2: %3").arg(QLatin1String(what), path, QString::fromLocal8Bit(std::strerror(errno)));
}

QByteArray native(const QString& path) { return QFile::encodeName(path); }

Stamp stampOf(const struct stat& st)
{
    return Stamp{quint64(st.st_dev), quint64(st.st_ino), qint64(st.st_size), qint64(st.st_mtim.tv_sec),
                     qint64(st.st_mtim.tv_nsec)};
}

// Opens without waiting, so a FIFO in the file's place cannot hold the
// program up; only a regular file is read.
Read readAt(const QString& path)
{
    Read r;
    const int fd = ::open(native(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return r;
        r.kind = Read::Unreadable;
        r.error = systemError("cannot open", path);
        return r;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        r.kind = Read::Unreadable;
        r.error = QStringLiteral("%1 is not a regular file").arg(path);
        return r;
    }
    // Read straight into a buffer of the file's size, so a large file is
    // held once; a file that grows meanwhile is read to its end all the same.
    r.bytes.resize(qsizetype(st.st_size) + 1);
    qsizetype done = 0;
    for (;;) {
        if (done == r.bytes.size())
            r.bytes.resize(done + done / 2 + 65536);
        const ssize_t n = ::read(fd, r.bytes.data() + done, size_t(r.bytes.size() - done));
        if (n > 0) {
            done += n;
        } else if (n == 0) {
            r.bytes.truncate(done);
            break;
        } else if (errno != EINTR) {
            r.kind = Read::Unreadable;
            r.error = systemError("cannot read", path);
            ::close(fd);
            return r;
        }
    }
    ::close(fd);
    r.kind = Read::Done;
    r.stamp = stampOf(st);
    return r;
}

// The settings file may be a link to a file kept elsewhere: saves replace
// the file it points to and keep the link.
QString saveTarget(const QString& path)
{
    const QFileInfo info(path);
    return info.isSymLink() ? info.symLinkTarget() : path;
}

// The lock of the file: an advisory lock on "<file>.lock", which the system
// drops when its holder dies; the holder removes the lock file when done,
// so a lock file nobody holds is one a killed program left behind.
class WriteLock {
public:
    explicit WriteLock(QString path) : path_(std::move(path)) {}
    ~WriteLock() { release(); }
    WriteLock(const WriteLock&) = delete;
    WriteLock& operator=(const WriteLock&) = delete;

    bool acquire(int waitMs)
    {
        QElapsedTimer waited;
        waited.start();
        for (;;) {
            fd_ = ::open(native(path_).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0666);
            if (fd_ < 0) {
                error_ = systemError("cannot create the lock file", path_);
                return false;
            }
            struct stat held {};
            if (::fstat(fd_, &held) != 0 || !S_ISREG(held.st_mode)) {
                error_ = QStringLiteral("%1 is not a regular file").arg(path_);
                closeFd();
                return false;
            }
            if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
                // The lock counts only if the file is still the one on disk:
                // the previous holder may have removed it meanwhile.
                struct stat onDisk {};
                if (::stat(native(path_).constData(), &onDisk) == 0 && onDisk.st_ino == held.st_ino
                    && onDisk.st_dev == held.st_dev)
                    return true;
            } else if (errno != EWOULDBLOCK && errno != EINTR) {
                error_ = systemError("cannot lock", path_);
                closeFd();
                return false;
            }
            closeFd();
            if (waited.elapsed() >= waitMs) {
                error_ = QStringLiteral("%1 stays locked by another program").arg(path_);
                return false;
            }
            QThread::msleep(10);
        }
    }

    void release()
    {
        if (fd_ < 0)
            return;
        ::unlink(native(path_).constData());
        closeFd();
    }

    QString error() const { return error_; }

private:
    void closeFd()
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }

    QString path_;
    QString error_;
    int fd_ = -1;
};

// Removes the temporary file of a save that never finished; the caller holds
// the lock, so no save is running.
bool removeStaleTemp(const QString& target, QString& error)
{
    const QString temp = tempPath(target);
    struct stat st {};
    if (::lstat(native(temp).constData(), &st) != 0)
        return true;
    if (S_ISDIR(st.st_mode) || ::unlink(native(temp).constData()) != 0) {
        error = systemError("cannot remove the old temporary file", temp);
        return false;
    }
    return true;
}

void removeLeftoversAt(const QString& file)
{
    const QString target = saveTarget(file);
    WriteLock lock(lockPath(target));
    if (!lock.acquire(0))
        return;  // a save is running: it cleans up itself
    QString ignored;
    removeStaleTemp(target, ignored);
}

bool writeAll(int fd, QByteArrayView bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

// Replaces the file with the document's bytes in one rename, flushed to disk.
bool replaceFile(const QString& target, const IniDocument& document, const struct stat* existing,
                 std::optional<Stamp>& written, QString& error)
{
    const QString temp = tempPath(target);
    const int fd = ::open(native(temp).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0) {
        error = systemError("cannot create", temp);
        return false;
    }
    bool ok = true;
    if (existing && ::fchmod(fd, existing->st_mode & 07777) != 0)
        ok = false;
    if (ok) {
        // Lines gathered into blocks, so a file of many lines is a few writes.
        QByteArray block;
        block.reserve(1 << 16);
        ok = document.write([&](QByteArrayView piece) {
            if (block.size() + piece.size() > (1 << 16)) {
                if (!writeAll(fd, block))
                    return false;
                block.resize(0);
                if (piece.size() > (1 << 16))
                    return writeAll(fd, piece);
            }
            block.append(piece);
            return true;
        });
        ok = ok && writeAll(fd, block) && ::fsync(fd) == 0;
    }
    struct stat st {};
    if (ok && ::fstat(fd, &st) == 0)
        written = stampOf(st);
    if (!ok)
        error = systemError("cannot write", temp);
    if (::close(fd) != 0 && ok) {
        error = systemError("cannot write", temp);
        ok = false;
    }
    if (ok && ::rename(native(temp).constData(), native(target).constData()) != 0) {
        error = systemError("cannot replace", target);
        ok = false;
    }
    if (!ok) {
        ::unlink(native(temp).constData());
        return false;
    }
    const int dir = ::open(native(QFileInfo(target).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}
}  // namespace

Read read(const QString& path) { return readAt(path); }

void removeLeftovers(const QString& file) { removeLeftoversAt(file); }

bool save(const QString& file, IniDocument& document, std::optional<Stamp>& documentStamp,
          const std::function<void(IniDocument&)>& apply, QString& why)
{
    const QString target = saveTarget(file);
    QDir().mkpath(QFileInfo(target).absolutePath());
    WriteLock lock(lockPath(target));
    if (!lock.acquire(LockWaitMs)) {
        why = lock.error();
        return false;
    }
    if (!removeStaleTemp(target, why))
        return false;
    struct stat existing {};
    const bool exists = ::stat(native(target).constData(), &existing) == 0;
    if (exists && ((existing.st_mode & 0222) == 0 || ::access(native(target).constData(), W_OK) != 0)) {
        why = QStringLiteral("%1 is read-only").arg(target);
        return false;
    }
    std::optional<Stamp> written;
    if (exists && documentStamp && *documentStamp == stampOf(existing)) {
        // Nobody saved since this store read or wrote the file: the store's
        // document is the file, and the changes go on it without reading
        // the file again (a large file is never held twice).
        apply(document);
        if (!replaceFile(target, document, &existing, written, why))
            return false;
        documentStamp = written;
        return true;
    }
    // What is on disk now, with what other programs saved since this store
    // read it; a file that cannot be read is left alone rather than lost.
    const Read onDisk = readAt(target);
    if (onDisk.kind == Read::Unreadable) {
        why = onDisk.error;
        return false;
    }
    // The merged document replaces this store's: it holds everything the old
    // one did.
    document = IniDocument();
    IniDocument merged = IniDocument::parse(onDisk.bytes);
    apply(merged);
    const bool saved = replaceFile(target, merged, exists && onDisk.kind == Read::Done ? &existing : nullptr, written, why);
    document = std::move(merged);
    documentStamp = saved ? written : onDisk.stamp;
    return saved;
}

}  // namespace core::settingsfile
