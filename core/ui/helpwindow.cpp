#include "helpwindow.h"

#include "windowplace.h"

#include "core/platform/memory.h"

#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <algorithm>

namespace core {

namespace {

// Qt's rich text knows the blocks of HTML 4; the sections of HTML 5 it does
// not know would run into the paragraph before them (a figure's picture in
// the middle of a line of text). They are read as the plain blocks they are.
class HelpBrowser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

    QVariant loadResource(int type, const QUrl& name) override
    {
        QVariant resource = QTextBrowser::loadResource(type, name);
        if (type != QTextDocument::HtmlResource)
            return resource;
        QString html = resource.userType() == QMetaType::QByteArray ? QString::fromUtf8(resource.toByteArray())
                                                                      : resource.toString();
        static const QRegularExpression sections(
            QStringLiteral("<(/?)(?:figure|figcaption|main|nav|section|article|header|footer|aside)(?=[\\s>])"),
            QRegularExpression::CaseInsensitiveOption);
        html.replace(sections, QStringLiteral("<\\1div"));
        return html;
    }
};

}  // namespace

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Help"));

    browser = new HelpBrowser(this);
    browser->setObjectName(QStringLiteral("browser"));
    browser->setOpenExternalLinks(true);   // web and mail addresses: the desktop's program
    connect(browser, &QTextBrowser::sourceChanged, this, [this] {
        const QString title = browser->documentTitle();
        setWindowTitle(title.isEmpty() ? QStringLiteral("Help") : title);
    });

    backButton = new QPushButton(QStringLiteral("Back"), this);
    backButton->setObjectName(QStringLiteral("backButton"));
    backButton->setEnabled(false);
    connect(browser, &QTextBrowser::backwardAvailable, backButton, &QPushButton::setEnabled);
    connect(backButton, &QPushButton::clicked, browser, &QTextBrowser::backward);
    contentsButton = new QPushButton(QStringLiteral("Contents"), this);
    contentsButton->setObjectName(QStringLiteral("contentsButton"));
    connect(contentsButton, &QPushButton::clicked, this, [this] {
        if (home_.isValid())
            browser->setSource(home_);
    });

    searchBox = new QLineEdit(this);
    searchBox->setObjectName(QStringLiteral("searchBox"));
    searchBox->setPlaceholderText(QStringLiteral("Search"));
    searchBox->setClearButtonEnabled(true);
    previousButton = new QPushButton(QStringLiteral("Previous"), this);
    previousButton->setObjectName(QStringLiteral("previousButton"));
    nextButton = new QPushButton(QStringLiteral("Next"), this);
    nextButton->setObjectName(QStringLiteral("nextButton"));
    searchNote = new QLabel(this);
    searchNote->setObjectName(QStringLiteral("searchNote"));
    searchNote->setMinimumWidth(searchNote->fontMetrics().horizontalAdvance(QStringLiteral("Not found")) + 8);
    for (QPushButton* b : {backButton, contentsButton, previousButton, nextButton})
        b->setAutoDefault(false);
    connect(searchBox, &QLineEdit::returnPressed, this, [this] { find(false); });
    connect(searchBox, &QLineEdit::textChanged, searchNote, &QLabel::clear);
    connect(nextButton, &QPushButton::clicked, this, [this] { find(false); });
    connect(previousButton, &QPushButton::clicked, this, [this] { find(true); });

    auto* bar = new QHBoxLayout;
    bar->addWidget(backButton);
    bar->addWidget(contentsButton);
    bar->addSpacing(16);
    bar->addWidget(searchBox, 1);
    bar->addWidget(previousButton);
    bar->addWidget(nextButton);
    bar->addWidget(searchNote);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(browser, 1);

    resize(760, 560);
}

bool HelpWindow::showDocument(const QString& path)
{
    const qsizetype hash = path.indexOf(QLatin1Char('#'));
    const QString file = hash < 0 ? path : path.left(hash);
    if (!QFileInfo(file).isFile())
        return false;
    QUrl url = QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath());
    home_ = url;
    if (hash >= 0)
        url.setFragment(path.mid(hash + 1));
    // Over a modal window only a modal window takes input (set before the
    // page is loaded: hiding the window to change it gives the page back).
    const QWidgetList windows = QApplication::topLevelWidgets();
    const bool overModal = std::any_of(windows.begin(), windows.end(), [this](const QWidget* w) {
        return w != this && w->isVisible() && w->isModal();
    });
    const Qt::WindowModality wanted = overModal ? Qt::ApplicationModal : Qt::NonModal;
    if (windowModality() != wanted) {
        hide();
        setWindowModality(wanted);
    }
    // The same page again scrolls back to its anchor.
    if (browser->source() == url)
        browser->reload();
    browser->setSource(url);
    if (hash >= 0)
        browser->scrollToAnchor(url.fragment());

    if (!isVisible())
        placeOverParent();
    show();
    raise();
    activateWindow();
    return true;
}

QUrl HelpWindow::source() const { return browser->source(); }

bool HelpWindow::find(bool backward)
{
    const QString text = searchBox->text();
    if (text.isEmpty())
        return false;
    const QTextDocument::FindFlags flags = backward ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    bool found = browser->find(text, flags);
    if (!found) {
        // Round from the other end.
        const QTextCursor kept = browser->textCursor();
        browser->moveCursor(backward ? QTextCursor::End : QTextCursor::Start);
        found = browser->find(text, flags);
        if (!found)
            browser->setTextCursor(kept);
    }
    searchNote->setText(found ? QString() : QStringLiteral("Not found"));
    return found;
}

// The keys reach the window from the browser and the search box, which
// leave them unused.
void HelpWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
    } else if (event->key() == Qt::Key_F3) {
        find(event->modifiers() & Qt::ShiftModifier);
    } else if (event->matches(QKeySequence::Find)) {
        searchBox->setFocus();
        searchBox->selectAll();
    } else if (event->matches(QKeySequence::Back)) {
        browser->backward();
    } else {
        QWidget::keyPressEvent(event);
    }
}

// A closed help gives back what its pages hold (their pictures decoded at
// full size take more than the game's table); the next F1 loads the page
// again.
void HelpWindow::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (!event->spontaneous() && !isVisible()) {
        browser->clear();
        browser->clearHistory();
        core::giveBackFreedMemory();
    }
}

void HelpWindow::placeOverParent()
{
    core::placeOverParent(*this, QSize(760, 560));
}

}  // namespace core
