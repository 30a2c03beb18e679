// The help window: the document with its pictures, its links inside it, and
// a search that goes both ways and round the ends.
#include "core/ui/helpwindow.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <gtest/gtest.h>

namespace helpwindow_test {
namespace {

using core::HelpWindow;

// A small document in a folder of its own: a picture in a sub-folder, a
// link to a page further down, a word found three times.
class HelpFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("images")));
        QImage dot(8, 8, QImage::Format_RGB32);
        dot.fill(Qt::red);
        ASSERT_TRUE(dot.save(dir.filePath(QStringLiteral("images/dot.png"))));
        QFile html(path());
        ASSERT_TRUE(html.open(QIODevice::WriteOnly));
        html.write("<html><head><title>Game help</title></head><body>"
                   "<main><p><a href=\"#keys\">Keys</a></p>"
                   "<p>Before the figure.</p><figure><img src=\"images/dot.png\"><figcaption>The dot.</figcaption></figure>"
                   "<p>The joker stands in for any card.</p>"
                   + QByteArray("<p>filler</p>").repeated(200) +
                   "<h2 id=\"keys\">Keys</h2><p>F1 opens this help; the joker again.</p>"
                   "<p>A last joker.</p></main></body></html>");
    }
    QString path() const { return dir.filePath(QStringLiteral("index.html")); }
    // Where the cursor's selection starts, to tell the matches apart.
    int selectionStart() const { return help.browser->textCursor().selectionStart(); }
    void search(const QString& text)
    {
        help.searchBox->clear();
        QTest::keyClicks(help.searchBox, text);
    }

    QTemporaryDir dir;
    HelpWindow help;
};

TEST_F(HelpFixture, ShowsTheDocumentWithItsPictureAndFollowsItsLinks)
{
    ASSERT_TRUE(help.showDocument(path()));
    EXPECT_TRUE(help.isVisible());
    EXPECT_EQ(help.source(), QUrl::fromLocalFile(path()));
    EXPECT_EQ(help.windowTitle(), QStringLiteral("Game help"));
    const QVariant picture =
        help.browser->document()->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("images/dot.png")));
    EXPECT_FALSE(picture.value<QImage>().isNull() && picture.value<QPixmap>().isNull())
        << "the picture beside the document";
    // A figure is a block of its own, not a part of the paragraph before it,
    // and so is its caption.
    QStringList blocks;
    for (QTextBlock block = help.browser->document()->begin(); block.isValid(); block = block.next())
        blocks << block.text();
    EXPECT_TRUE(blocks.contains(QStringLiteral("Before the figure."))) << blocks.join(u'|').toStdString();
    EXPECT_TRUE(blocks.contains(QStringLiteral("The dot."))) << blocks.join(u'|').toStdString();

    // The link, clicked where it is drawn.
    QTextCursor link;
    for (QTextBlock block = help.browser->document()->begin(); block.isValid() && link.isNull(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().anchorHref() == QLatin1String("#keys")) {
                link = QTextCursor(help.browser->document());
                link.setPosition(it.fragment().position() + 1);
                break;
            }
    ASSERT_FALSE(link.isNull());
    const int scrolled = help.browser->verticalScrollBar()->value();
    QTest::mouseClick(help.browser->viewport(), Qt::LeftButton, {}, help.browser->cursorRect(link).center());
    EXPECT_EQ(help.source().fragment(), QStringLiteral("keys"));
    EXPECT_GT(help.browser->verticalScrollBar()->value(), scrolled) << "down at the page";
    QTest::mouseClick(help.backButton, Qt::LeftButton);
    EXPECT_TRUE(help.source().fragment().isEmpty());

    // A page asked for directly.
    ASSERT_TRUE(help.showDocument(path() + QStringLiteral("#keys")));
    EXPECT_EQ(help.source().fragment(), QStringLiteral("keys"));
    QTest::keyClick(&help, Qt::Key_Escape);
    EXPECT_FALSE(help.isVisible());
}

// Closed, the help holds no page and no picture; opened again, it shows the
// page asked for with its picture.
TEST_F(HelpFixture, AClosedHelpGivesBackItsPageAndShowsItAgain)
{
    const QUrl dot(QStringLiteral("images/dot.png"));
    const auto pictureKept = [&] {
        const QVariant picture = help.browser->document()->resource(QTextDocument::ImageResource, dot);
        return !(picture.value<QImage>().isNull() && picture.value<QPixmap>().isNull());
    };
    ASSERT_TRUE(help.showDocument(path()));
    ASSERT_TRUE(pictureKept());
    QTest::keyClick(&help, Qt::Key_Escape);
    EXPECT_FALSE(help.isVisible());
    EXPECT_TRUE(help.browser->document()->isEmpty());

    for (const QString& page : {path(), path() + QStringLiteral("#keys")}) {
        ASSERT_TRUE(help.showDocument(page));
        EXPECT_TRUE(help.isVisible());
        EXPECT_FALSE(help.browser->document()->isEmpty()) << page.toStdString();
        EXPECT_TRUE(pictureKept()) << page.toStdString();
        help.close();
    }
}

TEST_F(HelpFixture, AMissingDocumentShowsNothing)
{
    for (const QString& missing : {dir.filePath(QStringLiteral("nothing.html")), dir.path(),
                                   dir.filePath(QStringLiteral("nothing.html#keys")), QString()}) {
        EXPECT_FALSE(help.showDocument(missing)) << missing.toStdString();
        EXPECT_FALSE(help.isVisible());
    }
}

// Next goes down through the matches and round from the end to the top,
// Previous goes up and round from the top to the end; a word that is not
// there says so and leaves the cursor where it was.
TEST_F(HelpFixture, SearchGoesBothWaysAndRoundTheEnds)
{
    ASSERT_TRUE(help.showDocument(path()));
    search(QStringLiteral("joker"));
    std::vector<int> down;
    for (int i = 0; i < 4; ++i) {
        QTest::mouseClick(help.nextButton, Qt::LeftButton);
        down.push_back(selectionStart());
    }
    ASSERT_LT(down[0], down[1]);
    ASSERT_LT(down[1], down[2]);
    EXPECT_EQ(down[3], down[0]) << "round from the end";
    EXPECT_TRUE(help.searchNote->text().isEmpty());

    QTest::mouseClick(help.previousButton, Qt::LeftButton);
    EXPECT_EQ(selectionStart(), down[2]) << "round from the top";
    QTest::keyClick(help.searchBox, Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_EQ(selectionStart(), down[1]);
    QTest::keyClick(help.searchBox, Qt::Key_Return);
    EXPECT_EQ(selectionStart(), down[2]);

    search(QStringLiteral("dragon"));
    QTest::keyClick(help.searchBox, Qt::Key_Return);
    EXPECT_EQ(help.searchNote->text(), QStringLiteral("Not found"));
    EXPECT_EQ(selectionStart(), down[2]);
    QTest::keyClicks(help.searchBox, QStringLiteral("s"));
    EXPECT_TRUE(help.searchNote->text().isEmpty()) << "a new word, no old answer";
}

}  // namespace
}  // namespace helpwindow_test
