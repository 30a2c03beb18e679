#pragma once
// The window buttons of a table: minimise, full screen / in window, close.
// Both tables use the same three buttons; each keeps its own look.

#include "tableitems.h"

namespace core {

enum class WindowAction { Minimise, Mode, Close };

enum class WindowButtonLook {
    Round,    // gold-rimmed glass buttons: close red, the others blue
    Square,   // small gold plates with dark signs; close red with a white cross
};

using ButtonFace = std::function<void(QPainter&, const QRectF&, bool hovered, bool pressed)>;
ButtonFace windowButtonFace(WindowAction action, WindowButtonLook look);

class WindowButton : public PictureButton {
    Q_OBJECT
public:
    WindowButton(const QString& name, const QRectF& rect, WindowAction action, WindowButtonLook look,
                 const QString& hint, QGraphicsItem* parent = nullptr);
    WindowAction action() const { return action_; }

private:
    WindowAction action_;
};

}  // namespace core
