#pragma once
// The help document in a window of the game itself: it needs no browser and
// no desktop launcher. The document's links lead inside it (the pages are
// anchors of one file), its pictures show, and a search box finds a word
// forwards and backwards, wrapping round at the ends. Links that leave the
// document (a web address, an e-mail) go to the desktop's own program.
//
// One window per game, kept between showings. It does not stop play: the
// table stays usable beside it. Opened from a modal window (the about box),
// it is modal itself, or that window would keep its input from it.
//
// Keys: Ctrl+F the search box, Enter and F3 the next match, Shift+F3 the
// previous one, Alt+Left back, Esc closes.

#include <QString>
#include <QUrl>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QTextBrowser;

namespace core {

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Shows the document at `path` (absolute; a page anchor may follow a
    // "#"). False, and nothing shown, when there is no such file.
    bool showDocument(const QString& path);
    // The file and page shown.
    QUrl source() const;

    // Finds the search box's text after the cursor (before it when
    // `backward`), from the other end when it is not found on the way. False
    // when the document does not hold it at all.
    bool find(bool backward);

    QTextBrowser* browser = nullptr;
    QLineEdit* searchBox = nullptr;
    QPushButton* previousButton = nullptr;
    QPushButton* nextButton = nullptr;
    QPushButton* backButton = nullptr;
    QPushButton* contentsButton = nullptr;
    QLabel* searchNote = nullptr;   // "Not found" when the search found nothing

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void placeOverParent();
    QUrl home_;
};

}  // namespace core
