#pragma once
// The pictures of the options pages, and the look the pages share. A
// picture beside a choice selects the choice when it is clicked, as its
// caption does.

#include <QLabel>
#include <QPixmap>
#include <functional>

class QWidget;

namespace dealora {

class PicturePanel : public QLabel {
    Q_OBJECT
public:
    PicturePanel(const QString& name, const QPixmap& picture, QWidget* parent = nullptr);
    // A label that acts like a picture: a click selects the choice.
    PicturePanel(const QString& name, const QString& text, QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

// Two cards side by side, slightly turned, from the picture names given.
QPixmap cardPairPicture(const QString& left, const QString& right, const std::function<QPixmap(const QString&, QSize)>& face);
// The named colours of the pages.
QString toneColour(int tone);   // LuckTone as int: navy, red, black
inline const char* const ChosenColour = "blue";
inline const char* const OtherColour = "navy";
// A label's text colour, kept with the rest of its style.
void setTextColour(QLabel* label, const QString& colour);

}  // namespace dealora
