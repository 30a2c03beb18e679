#include "settingsstore.h"

#include "inidocument.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>
#include <QtGlobal>
#include <limits>
#include <map>
#include <optional>
#include <utility>

#ifdef Q_OS_WIN
#include <QLockFile>
#include <QSaveFile>
#include <QSettings>
#else
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace core {

namespace {
QString& redirectedFolder()
{
    static QString folder;
    return folder;
}

const char* const StoreName = "Locallesem2";
// How long a save waits for another program's save to finish.
constexpr int LockWaitMs = 2000;

QString lockPath(const QString& file) { return file + QStringLiteral(".lock"); }
QString tempPath(const QString& file) { return file + QStringLiteral(".tmp"); }

// What reading the file found.
// What tells one version of the file from another: a save by any program
// replaces the file (a new inode), an edit in place changes its time or size.
struct FileStamp {
    quint64 device = 0, inode = 0;
    qint64 size = 0, seconds = 0, nanoseconds = 0;
    bool operator==(const FileStamp&) const = default;
};

struct FileRead {
    enum Kind { Missing, Read, Unreadable } kind = Missing;
    QByteArray bytes;
    QString error;
    std::optional<FileStamp> stamp;  // of the file that was read
};

#ifndef Q_OS_WIN
QString systemError(const char* what, const QString& path)
{
    return QStringLiteral("%1 %2: %3").arg(QLatin1String(what), path, QString::fromLocal8Bit(std::strerror(errno)));
}

QByteArray native(const QString& path) { return QFile::encodeName(path); }

FileStamp stampOf(const struct stat& st)
{
    return FileStamp{quint64(st.st_dev), quint64(st.st_ino), qint64(st.st_size), qint64(st.st_mtim.tv_sec),
                     qint64(st.st_mtim.tv_nsec)};
}

// Opens without waiting, so a FIFO in the file's place cannot hold the
// program up; only a regular file is read.
FileRead readFile(const QString& path)
{
    FileRead r;
    const int fd = ::open(native(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return r;
        r.kind = FileRead::Unreadable;
        r.error = systemError("cannot open", path);
        return r;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        r.kind = FileRead::Unreadable;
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
            r.kind = FileRead::Unreadable;
            r.error = systemError("cannot read", path);
            ::close(fd);
            return r;
        }
    }
    ::close(fd);
    r.kind = FileRead::Read;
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

void cleanUpAfterKilledSave(const QString& file)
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
                 std::optional<FileStamp>& written, QString& error)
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
#else
FileRead readFile(const QString& path)
{
    FileRead r;
    const QFileInfo info(path);
    if (!info.exists())
        return r;
    QFile f(path);
    if (!info.isFile() || !f.open(QIODevice::ReadOnly)) {
        r.kind = FileRead::Unreadable;
        r.error = QStringLiteral("cannot read %1").arg(path);
        return r;
    }
    r.bytes = f.readAll();
    r.kind = FileRead::Read;
    return r;
}

void cleanUpAfterKilledSave(const QString& file)
{
    QLockFile lock(lockPath(file));
    if (lock.tryLock(0))
        QFile::remove(tempPath(file));
}
#endif
}  // namespace

struct SettingsStore::Impl {
    QString file;
    IniDocument document;
    // The version of the file the document holds, while nothing else has
    // saved since.
    std::optional<FileStamp> documentStamp;
    // This store's changes since its last save: a value, or nothing for a
    // removed ident.
    std::map<std::pair<QString, QString>, std::optional<QString>> pending;
    Status status = Status::Ok;
    QString error;
#ifdef Q_OS_WIN
    std::unique_ptr<QSettings> registry;
#endif

    static int& readings()
    {
        static int count = 0;
        return count;
    }

    void load()
    {
        ++readings();
        const FileRead r = readFile(file);
        document = IniDocument::parse(r.kind == FileRead::Read ? r.bytes : QByteArray());
        documentStamp = r.stamp;
    }

    void apply(IniDocument& doc) const
    {
        for (const auto& [key, value] : pending) {
            if (value)
                doc.setValue(key.first, key.second, *value);
            else
                doc.remove(key.first, key.second);
        }
    }

    bool saveOnce(QString& why);
};

#ifndef Q_OS_WIN
bool SettingsStore::Impl::saveOnce(QString& why)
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
    std::optional<FileStamp> written;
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
    const FileRead onDisk = readFile(target);
    if (onDisk.kind == FileRead::Unreadable) {
        why = onDisk.error;
        return false;
    }
    // The merged document replaces this store's: it holds everything the old
    // one did.
    document = IniDocument();
    IniDocument merged = IniDocument::parse(onDisk.bytes);
    apply(merged);
    const bool saved = replaceFile(target, merged, exists && onDisk.kind == FileRead::Read ? &existing : nullptr, written, why);
    document = std::move(merged);
    documentStamp = saved ? written : onDisk.stamp;
    return saved;
}
#else
bool SettingsStore::Impl::saveOnce(QString& why)
{
    QDir().mkpath(QFileInfo(file).absolutePath());
    QLockFile lock(lockPath(file));
    if (!lock.tryLock(LockWaitMs)) {
        why = QStringLiteral("%1 stays locked by another program").arg(lockPath(file));
        return false;
    }
    const FileRead onDisk = readFile(file);
    if (onDisk.kind == FileRead::Unreadable) {
        why = onDisk.error;
        return false;
    }
    if (onDisk.kind == FileRead::Read && !QFileInfo(file).isWritable()) {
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
#endif

void SettingsStore::setLocation(const QString& folder) { redirectedFolder() = folder; }

int SettingsStore::readings() { return Impl::readings(); }

QString SettingsStore::location()
{
    if (!redirectedFolder().isEmpty())
        return redirectedFolder();
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

SettingsStore::SettingsStore() : d_(std::make_unique<Impl>())
{
#ifdef Q_OS_WIN
    if (redirectedFolder().isEmpty()) {
        d_->registry = std::make_unique<QSettings>(
            QStringLiteral("HKEY_CURRENT_USER\\Software\\%1").arg(QLatin1String(StoreName)), QSettings::NativeFormat);
        return;
    }
#endif
    const QString folder = location();
    QDir().mkpath(folder);
    d_->file = QDir(folder).filePath(QLatin1String(StoreName) + QStringLiteral(".ini"));
    cleanUpAfterKilledSave(d_->file);
    d_->load();
}

SettingsStore::~SettingsStore()
{
    if (!d_->pending.empty())
        sync();
}

bool parseDecimalInt(const QString& text, int& value)
{
    bool ok = false;
    const qlonglong v = text.trimmed().toLongLong(&ok, 10);
    if (!ok || v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        return false;
    value = static_cast<int>(v);
    return true;
}

int SettingsStore::readInteger(const QString& section, const QString& ident, int defaultValue) const
{
    int value = 0;
    return parseDecimalInt(readString(section, ident, QString()), value) ? value : defaultValue;
}

void SettingsStore::writeInteger(const QString& section, const QString& ident, int value)
{
    writeString(section, ident, QString::number(value));
}

QString SettingsStore::readString(const QString& section, const QString& ident, const QString& defaultValue) const
{
#ifdef Q_OS_WIN
    if (d_->registry) {
        const QVariant v = d_->registry->value(section + '/' + ident);
        return v.isValid() ? v.toString() : defaultValue;
    }
#endif
    return d_->document.value(section, ident).value_or(defaultValue);
}

void SettingsStore::writeString(const QString& section, const QString& ident, const QString& value)
{
#ifdef Q_OS_WIN
    if (d_->registry) {
        d_->registry->setValue(section + '/' + ident, value);
        return;
    }
#endif
    d_->document.setValue(section, ident, value);
    d_->pending[{section, ident}] = value;
}

bool SettingsStore::valueExists(const QString& section, const QString& ident) const
{
#ifdef Q_OS_WIN
    if (d_->registry)
        return d_->registry->contains(section + '/' + ident);
#endif
    return d_->document.contains(section, ident);
}

void SettingsStore::deleteKey(const QString& section, const QString& ident)
{
#ifdef Q_OS_WIN
    if (d_->registry) {
        d_->registry->remove(section + '/' + ident);
        return;
    }
#endif
    d_->document.remove(section, ident);
    d_->pending[{section, ident}] = std::nullopt;
}

bool SettingsStore::sync()
{
#ifdef Q_OS_WIN
    if (d_->registry) {
        d_->registry->sync();
        const bool ok = d_->registry->status() == QSettings::NoError;
        d_->status = ok ? Status::Ok : Status::WriteFailed;
        d_->error = ok ? QString() : QStringLiteral("cannot write the registry");
        return ok;
    }
#endif
    if (d_->pending.empty())
        return d_->status == Status::Ok;
    QString why;
    const bool saved = d_->saveOnce(why) || d_->saveOnce(why);
    if (saved) {
        d_->pending.clear();
        d_->status = Status::Ok;
        d_->error.clear();
        return true;
    }
    d_->status = Status::WriteFailed;
    d_->error = why;
    qWarning("Settings not saved: %s", qUtf8Printable(why));
    return false;
}

SettingsStore::Status SettingsStore::status() const { return d_->status; }

QString SettingsStore::errorString() const { return d_->error; }

QString SettingsStore::fileName() const
{
#ifdef Q_OS_WIN
    if (d_->registry)
        return d_->registry->fileName();
#endif
    return d_->file;
}

}  // namespace core
