/*
 * Keeps sectioned values either in the platform registry or in one INI file, chosen once in the
 * constructor: the registry when no folder is redirected and the platform offers one, otherwise a
 * file that is cleared of leftovers and loaded. Reads answer from the registry or from the
 * in-memory document. File-mode writes change the document at once, so later reads see them, and
 * are also recorded in pending. sync hands pending to settingsfile::save, which merges it into a
 * fresh read of the file under its lock, and clears pending only when that save succeeds.
 */
#include "settingsstore.h"

#include "inidocument.h"
#include "settingsfile.h"
#include "settingsregistry.h"

#include <QDir>
#include <QStandardPaths>
#include <limits>
#include <map>
#include <optional>
#include <utility>

namespace core {

namespace {
QString& redirectedFolder()
{
    // Shared by every store of the process and read only in the constructor, so setLocation
    // affects stores made afterwards.
    static QString folder;
    return folder;
}

const char* const StoreName = "Locallesem2";
}  // namespace

struct SettingsStore::Impl {
    QString file;
    IniDocument document;
    // The version of the file the document holds, while nothing else has
    // saved since.
    std::optional<settingsfile::Stamp> documentStamp;
    // This store's changes since its last save: a value, or nothing for a
    // removed ident.
    std::map<std::pair<QString, QString>, std::optional<QString>> pending;
    Status status = Status::Ok;
    QString error;
    std::unique_ptr<SettingsRegistry> registry;

    static int& readings()
    {
        // One count for the whole process, raised by every load of any store.
        static int count = 0;
        return count;
    }

    void load()
    {
        ++readings();
        const settingsfile::Read r = settingsfile::read(file);
        // Anything but Done, whether missing or unreadable, starts from an empty document.
        document = IniDocument::parse(r.kind == settingsfile::Read::Done ? r.bytes : QByteArray());
        documentStamp = r.stamp;
    }

    void apply(IniDocument& doc) const
    {
        // The map holds one entry per section and ident, and the latest change overwrites the
        // earlier one; nullopt means the ident is removed from the freshly read file.
        for (const auto& [key, value] : pending) {
            if (value)
                doc.setValue(key.first, key.second, *value);
            else
                doc.remove(key.first, key.second);
        }
    }

    bool saveOnce(QString& why)
    {
        return settingsfile::save(file, document, documentStamp, [this](IniDocument& doc) { apply(doc); }, why);
    }
};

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
    // On POSIX this returns null, so the store falls through to the file.
    if (redirectedFolder().isEmpty())
        d_->registry = openSettingsRegistry(QLatin1String(StoreName));
    if (d_->registry)
        return;
    const QString folder = location();
    QDir().mkpath(folder);
    d_->file = QDir(folder).filePath(QLatin1String(StoreName) + QStringLiteral(".ini"));
    settingsfile::removeLeftovers(d_->file);
    d_->load();
}

SettingsStore::~SettingsStore()
{
    // In registry mode pending stays empty, so only file mode saves here.
    if (!d_->pending.empty())
        sync();
}

bool parseDecimalInt(const QString& text, int& value)
{
    bool ok = false;
    // Example: " 42 " trims to 42; "3000000000" parses as a qlonglong but is above the int
    // maximum, so it is rejected; "0x10" fails in base 10.
    const qlonglong v = text.trimmed().toLongLong(&ok, 10);
    if (!ok || v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        return false;
    value = static_cast<int>(v);
    return true;
}

int SettingsStore::readInteger(const QString& section, const QString& ident, int defaultValue) const
{
    int value = 0;
    // A missing value reads as the empty string, which fails to parse and yields defaultValue.
    return parseDecimalInt(readString(section, ident, QString()), value) ? value : defaultValue;
}

void SettingsStore::writeInteger(const QString& section, const QString& ident, int value)
{
    writeString(section, ident, QString::number(value));
}

QString SettingsStore::readString(const QString& section, const QString& ident, const QString& defaultValue) const
{
    if (d_->registry)
        return d_->registry->value(section + '/' + ident).value_or(defaultValue);
    return d_->document.value(section, ident).value_or(defaultValue);
}

void SettingsStore::writeString(const QString& section, const QString& ident, const QString& value)
{
    if (d_->registry) {
        d_->registry->setValue(section + '/' + ident, value);
        return;
    }
    d_->document.setValue(section, ident, value);
    d_->pending[{section, ident}] = value;
}

bool SettingsStore::valueExists(const QString& section, const QString& ident) const
{
    if (d_->registry)
        return d_->registry->contains(section + '/' + ident);
    return d_->document.contains(section, ident);
}

void SettingsStore::deleteKey(const QString& section, const QString& ident)
{
    if (d_->registry) {
        d_->registry->remove(section + '/' + ident);
        return;
    }
    d_->document.remove(section, ident);
    d_->pending[{section, ident}] = std::nullopt;
}

bool SettingsStore::sync()
{
    if (d_->registry) {
        QString why;
        const bool ok = d_->registry->sync(why);
        d_->status = ok ? Status::Ok : Status::WriteFailed;
        d_->error = why;
        return ok;
    }
    // With nothing pending, the file is not touched, and the outcome of the last save is returned,
    // so an earlier failure stays reported.
    if (d_->pending.empty())
        return d_->status == Status::Ok;
    QString why;
    // The second attempt runs only if the first failed; why then holds the reason from the last
    // attempt. On failure pending is kept and goes out with the next save.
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
    if (d_->registry)
        return d_->registry->fileName();
    return d_->file;
}

}  // namespace core
