#pragma once
// Where the platform keeps a program's values itself (the Windows
// registry): the store's values go there when it is not redirected to a
// folder. Elsewhere there is none and the store keeps an INI file.

#include <QString>
#include <memory>
#include <optional>

namespace core {

class SettingsRegistry {
public:
    virtual ~SettingsRegistry() = default;
    // Keys are "section/ident".
    virtual std::optional<QString> value(const QString& key) const = 0;
    virtual bool contains(const QString& key) const = 0;
    virtual void setValue(const QString& key, const QString& value) = 0;
    virtual void remove(const QString& key) = 0;
    virtual bool sync(QString& why) = 0;
    virtual QString fileName() const = 0;
};

// The registry's place for the store of this name, or nothing where the
// platform has no registry.
std::unique_ptr<SettingsRegistry> openSettingsRegistry(const QString& storeName);

}  // namespace core
