#pragma once
// Where card pictures come from: our own card art, or (where a game offers
// it) a card-pack library chosen by the player.

#include <QPixmap>
#include <QSize>
#include <QString>

#include <functional>

namespace core {

class PictureSource {
public:
    virtual ~PictureSource() = default;
    // The picture of this name at this size in device pixels; null when the
    // source does not have it.
    virtual QPixmap picture(const QString& name, QSize size) const = 0;
    virtual bool has(const QString& name) const = 0;

    // Called on the GUI thread when pictures handed out earlier as quick
    // stand-ins have been drawn in full: whoever shows them repaints. A
    // source that draws everything at once never calls it.
    void setRedrawn(std::function<void()> redrawn) { redrawn_ = std::move(redrawn); }

protected:
    void redrawn() const
    {
        if (redrawn_)
            redrawn_();
    }

private:
    std::function<void()> redrawn_;
};

// Pictures drawn by our own code.
class OwnPictures final : public PictureSource {
public:
    QPixmap picture(const QString& name, QSize size) const override;
    bool has(const QString& name) const override;
};

}  // namespace core
