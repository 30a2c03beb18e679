// The desktop's card decks: found in the data folders (the user's first),
// drawn by element name at the size asked, and bad decks turned away.
#include "core/platform/svgdeck.h"

#include "core/platform/cardpack.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <zlib.h>

namespace svgdeck_test {
namespace {

using core::DeckInfo;
using core::SvgDeck;

// A small deck: the ace of clubs, the king of hearts, a back and a joker,
// each a coloured rectangle.
QByteArray smallSvg(bool kdeNames)
{
    const QString ace = kdeNames ? "1_club" : "club_1";
    const QString king = kdeNames ? "king_heart" : "heart_king";
    const QString joker = kdeNames ? "red_joker" : "joker_red";
    return QStringLiteral(
               "<svg xmlns='http://www.w3.org/2000/svg' width='300' height='100'>"
               "<rect id='%1' x='0' y='0' width='70' height='100' fill='#00ff00'/>"
               "<rect id='%2' x='100' y='0' width='70' height='100' fill='#ff0000'/>"
               "<rect id='back' x='200' y='0' width='70' height='100' fill='#0000ff'/>"
               "<rect id='%3' x='230' y='0' width='70' height='100' fill='#ffff00'/>"
               "</svg>")
        .arg(ace, king, joker)
        .toUtf8();
}

QByteArray gzip(const QByteArray& bytes)
{
    z_stream s{};
    deflateInit2(&s, Z_BEST_SPEED, Z_DEFLATED, 16 + MAX_WBITS, 9, Z_DEFAULT_STRATEGY);
    QByteArray out(static_cast<qsizetype>(deflateBound(&s, static_cast<uLong>(bytes.size()))), '\0');
    s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.constData()));
    s.avail_in = static_cast<uInt>(bytes.size());
    s.next_out = reinterpret_cast<Bytef*>(out.data());
    s.avail_out = static_cast<uInt>(out.size());
    deflate(&s, Z_FINISH);
    out.resize(static_cast<qsizetype>(s.total_out));
    deflateEnd(&s);
    return out;
}

// An SVG followed by `spaces` spaces, packed a megabyte at a time: a small
// file that inflates to more than a deck may be.
QByteArray gzipBomb(qint64 spaces)
{
    z_stream s{};
    deflateInit2(&s, Z_BEST_SPEED, Z_DEFLATED, 16 + MAX_WBITS, 9, Z_DEFAULT_STRATEGY);
    QByteArray out;
    QByteArray chunk = smallSvg(true);
    char buffer[64 * 1024];
    for (qint64 left = spaces;;) {
        const bool last = left == 0;
        s.next_in = reinterpret_cast<Bytef*>(chunk.data());
        s.avail_in = static_cast<uInt>(chunk.size());
        do {
            s.next_out = reinterpret_cast<Bytef*>(buffer);
            s.avail_out = sizeof buffer;
            deflate(&s, last ? Z_FINISH : Z_NO_FLUSH);
            out.append(buffer, static_cast<qsizetype>(sizeof buffer - s.avail_out));
        } while (s.avail_out == 0);
        if (last)
            break;
        const qint64 n = std::min<qint64>(left, 1024 * 1024);
        chunk = QByteArray(static_cast<qsizetype>(n), ' ');
        left -= n;
    }
    deflateEnd(&s);
    return out;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

void writeKdeDeck(const QString& dataFolder, const QString& entry, const QString& index, const QByteArray& svg,
                  const QString& svgName = QStringLiteral("deck.svgz"))
{
    const QString folder = dataFolder + "/carddecks/" + entry;
    writeFile(folder + "/index.desktop", index.toUtf8());
    if (!svg.isNull())
        writeFile(folder + u'/' + svgName, svg);
}

QString kdeIndex(const QString& name, const QString& svg = QStringLiteral("deck.svgz"))
{
    return QStringLiteral("[KDE Backdeck]\nName=%1\nName[de]=Anders\nSVG=%2\nPreview=11.png\n").arg(name, svg);
}

class SvgDecks : public ::testing::Test {
protected:
    QTemporaryDir user, system;
    QStringList folders() const { return {user.path(), system.path()}; }
    QStringList ids() const
    {
        QStringList list;
        for (const DeckInfo& deck : SvgDeck::find(folders()))
            list << deck.id;
        return list;
    }
};

TEST_F(SvgDecks, BothLayoutsAreFoundAndTheUsersDeckComesFirst)
{
    writeKdeDeck(system.path(), "svg-small", kdeIndex("System small"), gzip(smallSvg(true)));
    writeKdeDeck(user.path(), "svg-small", kdeIndex("My small"), gzip(smallSvg(true)));
    writeFile(system.path() + "/aisleriot/cards/anglo_modern_4_color.svg", smallSvg(false));
    const QList<DeckInfo> decks = SvgDeck::find(folders());
    ASSERT_EQ(decks.size(), 2);
    EXPECT_EQ(decks[0].id, "kde/svg-small");
    EXPECT_EQ(decks[0].name, "My small");   // the user's copy, its untranslated name
    EXPECT_TRUE(decks[0].file.startsWith(user.path()));
    EXPECT_EQ(decks[0].preview, "");        // named, but not there
    EXPECT_EQ(decks[1].id, "gnome/anglo_modern_4_color");
    EXPECT_EQ(decks[1].name, "Anglo Modern 4 Color");
    EXPECT_EQ(decks[1].layout, DeckInfo::Layout::SuitRank);
    EXPECT_EQ(SvgDeck::findById("gnome/anglo_modern_4_color", folders()).file, decks[1].file);
    EXPECT_TRUE(SvgDeck::findById("kde/svg-gone", folders()).id.isEmpty());
}

TEST_F(SvgDecks, DataFoldersFollowTheDesktopsVariablesUserFirst)
{
    const QByteArray kept = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", "/home/player/share");
    qputenv("XDG_DATA_DIRS", "relative/share:/opt/share:/usr/share/");
    EXPECT_EQ(SvgDeck::dataFolders(), (QStringList{"/home/player/share", "/opt/share", "/usr/share"}));
    qunsetenv("XDG_DATA_DIRS");
    EXPECT_EQ(SvgDeck::dataFolders(), (QStringList{"/home/player/share", "/usr/local/share", "/usr/share"}));
    qputenv("XDG_DATA_HOME", kept);
}

// An index may only name a file of its own folder, and a deck must be there.
TEST_F(SvgDecks, IndexesThatNameNoFileOfTheirOwnAreNoDecks)
{
    writeFile(user.path() + "/secret.svg", smallSvg(true));
    writeKdeDeck(user.path(), "svg-escape", kdeIndex("Escape", "../../secret.svg"), QByteArray());
    writeKdeDeck(user.path(), "svg-absolute", kdeIndex("Absolute", user.path() + "/secret.svg"), QByteArray());
    writeKdeDeck(user.path(), "svg-missing", kdeIndex("Missing"), QByteArray());
    writeKdeDeck(user.path(), "svg-nofile", "[KDE Backdeck]\nName=No file\n", QByteArray());
    writeKdeDeck(user.path(), "svg-othergroup", "[Desktop Entry]\nName=Other\nSVG=deck.svgz\n", gzip(smallSvg(true)));
    EXPECT_TRUE(ids().isEmpty()) << ids().join(' ').toStdString();
}

TEST_F(SvgDecks, BadFilesLoadNothing)
{
    const QByteArray packed = gzip(smallSvg(true));
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"not SVG", "PNG? no: plain text\n"},
        {"SVG without cards", "<svg xmlns='http://www.w3.org/2000/svg'><rect id='x' width='1' height='1'/></svg>"},
        {"broken XML", smallSvg(true).left(120)},
        {"a card using a piece the file lacks",
         "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink'>"
         "<g id='1_club'><rect width='7' height='10'/><use xlink:href='#pip'/></g></svg>"},
        {"truncated gzip", packed.left(packed.size() / 2)},
        {"gzip bomb", gzipBomb(SvgDeck::MaxSvgBytes)},
        {"empty", QByteArray("")},
    };
    for (const Case& c : cases) {
        writeKdeDeck(user.path(), "svg-bad", kdeIndex(c.what), c.bytes);
        const QList<DeckInfo> decks = SvgDeck::find(folders());
        ASSERT_EQ(decks.size(), 1) << c.what;
        EXPECT_EQ(SvgDeck::load(decks[0]), nullptr) << c.what;
    }
    // Too large on disk: not even read.
    QFile huge(user.path() + "/carddecks/svg-bad/deck.svgz");
    ASSERT_TRUE(huge.open(QIODevice::ReadWrite));
    ASSERT_TRUE(huge.resize(SvgDeck::MaxFileBytes + 1));
    huge.close();
    EXPECT_TRUE(core::readSvgFile(huge.fileName()).isEmpty());
    EXPECT_EQ(SvgDeck::load(SvgDeck::find(folders()).value(0)), nullptr);
    EXPECT_EQ(SvgDeck::load(DeckInfo{}), nullptr);
}

TEST(SvgDeckElements, PictureNamesMapToEachLayoutsElements)
{
    struct Case {
        int rank, suit;
        const char* kde;
        const char* gnome;
    };
    const Case cases[] = {
        {14, 4, "1_club", "club_1"},       {10, 1, "10_heart", "heart_10"}, {11, 3, "jack_spade", "spade_jack"},
        {12, 2, "queen_diamond", "diamond_queen"}, {13, 1, "king_heart", "heart_king"}, {2, 3, "2_spade", "spade_2"},
        {15, 1, "", ""},                   {5, 0, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SvgDeck::faceElement(c.rank, c.suit, DeckInfo::Layout::RankSuit), c.kde) << c.rank << c.suit;
        EXPECT_EQ(SvgDeck::faceElement(c.rank, c.suit, DeckInfo::Layout::SuitRank), c.gnome) << c.rank << c.suit;
    }
}

TEST_F(SvgDecks, ADeckDrawsItsCardsAtTheSizeAskedAndLeavesTheRestToUs)
{
    writeFile(user.path() + "/aisleriot/cards/small.svgz", gzip(smallSvg(false)));
    const std::unique_ptr<SvgDeck> deck = SvgDeck::load(SvgDeck::find(folders()).value(0));
    ASSERT_NE(deck, nullptr);
    deck->setMsPerMegapixel(0);   // every card at once
    struct Case {
        const char* name;
        QRgb colour;   // 0: not the deck's to draw
    };
    const Case cases[] = {
        {"AK2", qRgb(0, 255, 0)}, {"KH0", qRgb(255, 0, 0)}, {"PP2", qRgb(255, 255, 0)},
        {"QH2", 0},   // a card the deck lacks
        {"2H4", 0},   // a wild deuce keeps our look
        {"R1", 0},    // the table's own backs
        {"F0", 0},    {"", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(deck->has(c.name), c.colour != 0) << c.name;
        const QPixmap picture = deck->picture(c.name, QSize(115, 156));
        EXPECT_EQ(picture.isNull(), c.colour == 0) << c.name;
        if (c.colour == 0)
            continue;
        EXPECT_EQ(picture.size(), QSize(115, 156)) << c.name;
        EXPECT_EQ(picture.toImage().pixel(57, 78), c.colour) << c.name;
    }
    EXPECT_EQ(deck->back(QSize(50, 70)).toImage().pixel(25, 35), qRgb(0, 0, 255));
    // Drawn once a size: the second ask is the same picture.
    EXPECT_EQ(deck->picture("AK2", QSize(115, 156)).cacheKey(), deck->picture("AK0", QSize(115, 156)).cacheKey());
    EXPECT_NE(deck->picture("AK2", QSize(414, 562)).cacheKey(), deck->picture("AK2", QSize(115, 156)).cacheKey());
    EXPECT_TRUE(deck->picture("AK2", QSize(SvgDeck::MaxSide + 1, 10)).isNull());
}

// A deck too slow to draw a card within a frame draws it in the
// background and calls for a repaint when it is in; meanwhile it hands out
// the card at a size drawn before, scaled, or nothing. A card asked again
// on the way is drawn once; the deck may go away with cards on the way.
TEST_F(SvgDecks, SlowCardsAreDrawnInTheBackground)
{
    writeFile(user.path() + "/aisleriot/cards/small.svgz", gzip(smallSvg(false)));
    const DeckInfo info = SvgDeck::find(folders()).value(0);
    std::unique_ptr<SvgDeck> slow = SvgDeck::load(info);
    const std::unique_ptr<SvgDeck> quick = SvgDeck::load(info);
    ASSERT_NE(slow, nullptr);
    slow->setMsPerMegapixel(1e6);
    quick->setMsPerMegapixel(0);
    int repaints = 0;
    slow->setRedrawn([&] { ++repaints; });

    const QSize large(414, 562);
    EXPECT_TRUE(slow->has("KH0"));
    EXPECT_TRUE(slow->picture("KH0", large).isNull());
    EXPECT_TRUE(slow->picture("KH0", large).isNull());
    EXPECT_EQ(slow->drawing(), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return repaints == 1; }, 10000));
    EXPECT_EQ(slow->drawing(), 0);
    EXPECT_EQ(slow->picture("KH0", large).toImage(), quick->picture("KH0", large).toImage());
    // Larger still: the picture drawn before, scaled, until the new one is in.
    const QPixmap scaled = slow->picture("KH0", QSize(600, 800));
    EXPECT_EQ(scaled.size(), QSize(600, 800));
    EXPECT_EQ(scaled.toImage().pixel(300, 400), qRgb(255, 0, 0));

    slow->picture("AK0", large);
    slow->picture("PP0", large);
    slow.reset();
    QCoreApplication::processEvents();
    EXPECT_LE(repaints, 2);
}

// A deck learns its pace from its first cards: a quick one then draws at
// once.
TEST_F(SvgDecks, ADeckLearnsItsPace)
{
    writeFile(user.path() + "/aisleriot/cards/small.svgz", gzip(smallSvg(false)));
    const std::unique_ptr<SvgDeck> deck = SvgDeck::load(SvgDeck::find(folders()).value(0));
    ASSERT_NE(deck, nullptr);
    EXPECT_LT(deck->msPerMegapixel(), 0);
    deck->picture("KH0", QSize(115, 156));
    ASSERT_TRUE(QTest::qWaitFor([&] { return deck->drawing() == 0; }, 10000));
    ASSERT_GE(deck->msPerMegapixel(), 0);
    ASSERT_LT(deck->msPerMegapixel() * 0.1, SvgDeck::FrameMs) << "a few rectangles drawn slowly";
    EXPECT_FALSE(deck->picture("AK0", QSize(115, 156)).isNull());
    EXPECT_EQ(deck->drawing(), 0);
}

// In place of a pack, a deck draws the other pack's faces (ours until the
// deck's are drawn); the wild deuces, our own set and the backs stay ours,
// and its repaints reach the table.
TEST_F(SvgDecks, ADeckPlaysThePartOfAPack)
{
    writeFile(user.path() + "/aisleriot/cards/small.svgz", gzip(smallSvg(false)));
    std::unique_ptr<SvgDeck> deck = SvgDeck::load(SvgDeck::find(folders()).value(0));
    ASSERT_NE(deck, nullptr);
    deck->setMsPerMegapixel(1e6);
    SvgDeck* drawing = deck.get();
    core::PackPictures table;
    core::OwnPictures own;
    table.setDeck(std::move(deck));
    int repaints = 0;
    table.setRedrawn([&] { ++repaints; });
    const QSize size(115, 156);
    for (const char* name : {"KH0", "KH2", "2H4", "R1", "QH0"})
        EXPECT_EQ(table.picture(name, size).toImage(), own.picture(name, size).toImage()) << name;
    ASSERT_TRUE(QTest::qWaitFor([&] { return repaints == 1 && drawing->drawing() == 0; }, 10000));
    EXPECT_EQ(table.picture("KH0", size).toImage().pixel(57, 78), qRgb(255, 0, 0));
    table.setPack(nullptr);
    EXPECT_EQ(table.deck(), nullptr);
    EXPECT_EQ(table.picture("KH0", size).toImage(), own.picture("KH0", size).toImage());
}

// Our own deck, in the desktop's layout: every card, both jokers and the
// back, each drawn in its own place and its suit's colour.
TEST(SvgDeckOwn, TheFourColourDeckDrawsEveryCard)
{
    const QString folder = QStringLiteral(FOUR_COLOUR_DECK_DIR);
    const QString dataFolder = QDir::cleanPath(folder + "/../..");
    const DeckInfo info = SvgDeck::findById("kde/svg-cardgames-four-colours", {dataFolder});
    ASSERT_EQ(info.name, "Four Colours");
    const std::unique_ptr<SvgDeck> deck = SvgDeck::load(info);
    ASSERT_NE(deck, nullptr);
    deck->setMsPerMegapixel(0);
    const QRgb colours[] = {qRgb(0xc8, 0x14, 0x1e), qRgb(0x17, 0x61, 0xc9), qRgb(0x15, 0x15, 0x15),
                            qRgb(0x11, 0x7a, 0x35)};
    const char* const suits = "HBVK";
    for (int suit = 0; suit < 4; ++suit)
        for (const char* rank : {"A", "2", "3", "4", "5", "6", "7", "8", "9", "1", "J", "Q", "K"}) {
            const QString name = QString::fromLatin1(rank) + QLatin1Char(suits[suit]) + u'2';
            const QImage face = deck->picture(name, QSize(230, 322)).toImage();
            ASSERT_FALSE(face.isNull()) << name.toStdString();
            // The corner index in the suit's colour, the card white about it.
            bool suitColour = false;
            for (int y = 10; y < 60 && !suitColour; ++y)
                for (int x = 5; x < 50 && !suitColour; ++x)
                    suitColour = face.pixel(x, y) == colours[suit];
            EXPECT_TRUE(suitColour) << name.toStdString();
            EXPECT_EQ(face.pixel(115, 8), qRgb(255, 255, 255)) << name.toStdString();
        }
    EXPECT_TRUE(deck->has("PP2"));
    EXPECT_FALSE(deck->back(QSize(115, 156)).isNull());
}

// The decks the desktop packages install (the test set-up installs KDE's
// and GNOME's): every face of two real decks is drawn.
TEST(SvgDeckInstalled, RealDecksDrawEveryFace)
{
    const QList<DeckInfo> decks = SvgDeck::find({QStringLiteral("/usr/share")});
    for (const char* id : {"kde/svg-standard", "gnome/anglo"}) {
        const auto it = std::find_if(decks.begin(), decks.end(), [id](const DeckInfo& d) { return d.id == id; });
        ASSERT_NE(it, decks.end()) << id << " is not installed";
        const std::unique_ptr<SvgDeck> deck = SvgDeck::load(*it);
        ASSERT_NE(deck, nullptr) << id;
        deck->setMsPerMegapixel(0);
        for (const char* suit : {"H", "B", "V", "K"})
            for (const char* rank : {"A", "2", "3", "4", "5", "6", "7", "8", "9", "1", "J", "Q", "K"}) {
                const QString name = QString::fromLatin1(rank) + QString::fromLatin1(suit) + u'0';
                const QImage face = deck->picture(name, QSize(115, 156)).toImage();
                ASSERT_FALSE(face.isNull()) << id << ' ' << name.toStdString();
                // A card is drawn where it lies: its middle is not empty.
                EXPECT_NE(qAlpha(face.pixel(57, 78)), 0) << id << ' ' << name.toStdString();
            }
        EXPECT_FALSE(deck->back(QSize(115, 156)).isNull()) << id;
    }
}

}  // namespace
}  // namespace svgdeck_test
