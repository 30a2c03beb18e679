// The store's values under HKEY_CURRENT_USER\Software\<store>, one subkey
// per section.
#include "settingsregistry.h"

#include <QSettings>

namespace core {

namespace {
// Keys "section/ident" become a subkey per section with a value per ident under the store's key.
class WindowsRegistry : public SettingsRegistry {
public:
    explicit WindowsRegistry(const QString& storeName)
        : settings_(QStringLiteral("HKEY_CURRENT_USER\\Software\\%1").arg(storeName), QSettings::NativeFormat)
    {
    }
    std::optional<QString> value(const QString& key) const override
    {
        const QVariant v = settings_.value(key);
        // An absent value gives an invalid QVariant and so nullopt, which lets the caller fall
        // back to its default; a present value of any type is turned into text.
        return v.isValid() ? std::optional<QString>(v.toString()) : std::nullopt;
    }
    bool contains(const QString& key) const override { return settings_.contains(key); }
    void setValue(const QString& key, const QString& value) override { settings_.setValue(key, value); }
    void remove(const QString& key) override { settings_.remove(key); }
    // Only a QSettings status of NoError after flushing counts as written.
    bool sync(QString& why) override
    {
        settings_.sync();
        if (settings_.status() == QSettings::NoError)
            return true;
        why = QStringLiteral("cannot write the registry");
        return false;
    }
    QString fileName() const override { return settings_.fileName(); }

private:
    QSettings settings_;
};
}  // namespace

std::unique_ptr<SettingsRegistry> openSettingsRegistry(const QString& storeName)
{
    // There is always a registry here, so a store that is not redirected never touches the INI
    // file.
    return std::make_unique<WindowsRegistry>(storeName);
}

}  // namespace core
