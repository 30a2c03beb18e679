#pragma once
// Tabout: the about box. A click on the picture closes it; the two links
// open the maker's web site and a new e-mail to the maker. Y pages through
// two hidden pictures (and back to none); any other key closes the box.

#include "modalwindow.h"
#include "gridora/gridorapictures.h"

#include <functional>

class QLabel;
class QUrl;

namespace gridora {

class Tabout : public ModalWindow {
    Q_OBJECT
public:
    static const char* const WebSite;
    static const char* const Mail;

    // openUrl: how a link is opened (the desktop's own program).
    Tabout(std::function<void(const QUrl&)> openUrl, QWidget* parent = nullptr);

    // 0 nothing, 1 the picture of Image4, 2 that of Image3.
    int pictureCounter() const { return counter_; }
    // What Image2 shows: "" or the name of the hidden picture.
    QString shownPicture() const;
    void Image1Click();
    void openLink(const QString& link);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void done(int result) override;

private:
    void showCounterPicture();
    std::function<void(const QUrl&)> openUrl_;
    QLabel* Image2 = nullptr;
    int counter_ = 0;
    GridoraPictures pictures_;
};

}  // namespace gridora
