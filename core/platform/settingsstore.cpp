#include "settingsstore.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <limits>

namespace core {

namespace {
QString& redirectedFolder()
{
    static QString folder;
    return folder;
}

const char* const StoreName = "Locallesem2";

QString key(const QString& section, const QString& ident) { return section + '/' + ident; }
}  // namespace

void SettingsStore::setLocation(const QString& folder) { redirectedFolder() = folder; }

QString SettingsStore::location()
{
    if (!redirectedFolder().isEmpty())
        return redirectedFolder();
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

SettingsStore::SettingsStore()
{
#ifdef Q_OS_WIN
    if (redirectedFolder().isEmpty()) {
        settings_ = std::make_unique<QSettings>(
            QStringLiteral("HKEY_CURRENT_USER\\Software\\%1").arg(StoreName), QSettings::NativeFormat);
        return;
    }
#endif
    const QString folder = location();
    QDir().mkpath(folder);
    settings_ = std::make_unique<QSettings>(QDir(folder).filePath(QString(StoreName) + ".ini"),
                                            QSettings::IniFormat);
}

SettingsStore::~SettingsStore() { settings_->sync(); }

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
    const QVariant v = settings_->value(key(section, ident));
    if (!v.isValid())
        return defaultValue;
    int value = 0;
    return parseDecimalInt(v.toString(), value) ? value : defaultValue;
}

void SettingsStore::writeInteger(const QString& section, const QString& ident, int value)
{
    settings_->setValue(key(section, ident), QString::number(value));
}

QString SettingsStore::readString(const QString& section, const QString& ident,
                                  const QString& defaultValue) const
{
    const QVariant v = settings_->value(key(section, ident));
    return v.isValid() ? v.toString() : defaultValue;
}

void SettingsStore::writeString(const QString& section, const QString& ident, const QString& value)
{
    settings_->setValue(key(section, ident), value);
}

bool SettingsStore::valueExists(const QString& section, const QString& ident) const
{
    return settings_->contains(key(section, ident));
}

void SettingsStore::deleteKey(const QString& section, const QString& ident)
{
    settings_->remove(key(section, ident));
}

bool SettingsStore::sync()
{
    settings_->sync();
    return settings_->status() == QSettings::NoError;
}

QString SettingsStore::fileName() const { return settings_->fileName(); }

}  // namespace core
