// Our own card pictures: every name a game can ask for is drawn, a player can
// count the pips and tell red from black, no two pictures look alike, and the
// pictures come at the size and sharpness asked for.
#include "core/platform/cardart.h"
#include "core/rules/cards.h"
#include "core/platform/picturesource.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <vector>

namespace core {
namespace {

const QSize DealoraFace(115, 156);
const QSize DealoraBack(117, 157);
const QSize GridoraCard(71, 96);

// The two-letter faces, the backs "R1".."R5" and the empty cell "F0".
QStringList twoLetterNames()
{
    QStringList names;
    for (CardCode c = 0; c <= 52; ++c)
        names << QString::fromStdString(cardName(c, RankOrder::AceLast));
    names << "R1" << "R2" << "R3" << "R4" << "R5" << "F0";
    return names;
}

QStringList allPictureNames()
{
    QStringList names = twoLetterNames();
    names << "R";
    for (const char suit : {'H', 'B', 'V', 'K'})
        names << QString("2") + QChar(suit) + "4";
    return names;
}

// ------------------------------------------------------------------ names

TEST(CardArtNames, EveryNameEitherGameCanShowIsDrawn)
{
    QStringList asked = twoLetterNames();
    for (const char pack : {'2', '0'})
        for (const bool wild : {false, true}) {
            CardPictureTable table;
            table.setPack(pack, wild);
            for (int i = 0; i < CardPictureTable::Size; ++i)
                asked << QString::fromStdString(table[i]);
        }
    for (const QString& name : asked) {
        EXPECT_TRUE(CardArt::knows(name)) << qPrintable(name);
        const QSize size = name.startsWith('R') ? DealoraBack : DealoraFace;
        EXPECT_FALSE(CardArt::render(name, size).isNull()) << qPrintable(name);
    }
}

TEST(CardArtNames, UnknownNamesGiveNothingQuietly)
{
    for (const char* name : {"", "R0", "R6", "F1", "AH4", "PP4", "3H4", "AH5", "ah2", "XX", "AHX", "AH22",
                             "P", "PH", "1P", "0H", "AP"}) {
        EXPECT_FALSE(CardArt::knows(name)) << name;
        EXPECT_TRUE(CardArt::render(name, GridoraCard).isNull()) << name;
        EXPECT_TRUE(CardArt::picture(name, GridoraCard).isNull()) << name;
    }
}

TEST(CardArtNames, PackCharactersDrawTheSameFace)
{
    for (const char* face : {"AH", "1B", "KK", "PP", "2V"}) {
        const QImage plain = CardArt::render(face, GridoraCard);
        EXPECT_EQ(CardArt::render(QString(face) + "2", GridoraCard), plain) << face;
        EXPECT_EQ(CardArt::render(QString(face) + "0", GridoraCard), plain) << face;
    }
}

// -------------------------------------------------------------- the looks

// Connected blobs of pixels matching `ink` inside `area` (8-neighbourhood),
// ignoring specks smaller than `minPixels`.
int countBlobs(const QImage& image, const QRect& area, const std::function<bool(QRgb)>& ink, int minPixels = 12)
{
    const QImage img = image.convertToFormat(QImage::Format_ARGB32);
    std::vector<char> seen(static_cast<size_t>(img.width() * img.height()), 0);
    int blobs = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            if (seen[static_cast<size_t>(y * img.width() + x)] || !ink(img.pixel(x, y)))
                continue;
            int size = 0;
            std::vector<QPoint> stack{QPoint(x, y)};
            seen[static_cast<size_t>(y * img.width() + x)] = 1;
            while (!stack.empty()) {
                const QPoint p = stack.back();
                stack.pop_back();
                ++size;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const QPoint q(p.x() + dx, p.y() + dy);
                        if (!area.contains(q))
                            continue;
                        char& mark = seen[static_cast<size_t>(q.y() * img.width() + q.x())];
                        if (!mark && ink(img.pixel(q))) {
                            mark = 1;
                            stack.push_back(q);
                        }
                    }
            }
            if (size >= minPixels)
                ++blobs;
        }
    return blobs;
}

bool redInk(QRgb c) { return qAlpha(c) > 200 && qRed(c) > 150 && qGreen(c) < 90 && qBlue(c) < 110; }
bool blackInk(QRgb c) { return qAlpha(c) > 200 && qRed(c) < 90 && qGreen(c) < 90 && qBlue(c) < 90; }

struct PipCase {
    char suit;
    bool red;
};

class PipCount : public ::testing::TestWithParam<PipCase> {};

// Between the corner indices a player sees exactly as many pips as the rank
// says (one big pip on an ace), all in the suit's colour.
TEST_P(PipCount, MatchesTheRankInTheSuitsColour)
{
    const PipCase c = GetParam();
    for (const QSize size : {DealoraFace, GridoraCard}) {
        // Inside the card's border, between the index columns.
        const QRect middle(qRound(size.width() * 0.19), 3, qRound(size.width() * 0.62), size.height() - 6);
        for (const char rank : {'A', '2', '3', '4', '5', '6', '7', '8', '9', '1'}) {
            const QString name = QString(QChar(rank)) + QChar(c.suit);
            const QImage img = CardArt::render(name, size);
            const int expected = rank == 'A' ? 1 : rank == '1' ? 10 : rank - '0';
            EXPECT_EQ(countBlobs(img, middle, c.red ? redInk : blackInk), expected)
                << qPrintable(name) << " at " << size.width() << "x" << size.height();
            EXPECT_EQ(countBlobs(img, middle, c.red ? blackInk : redInk), 0) << qPrintable(name);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Suits, PipCount,
                         ::testing::Values(PipCase{'H', true}, PipCase{'B', true}, PipCase{'V', false},
                                           PipCase{'K', false}),
                         [](const auto& info) { return std::string(1, info.param.suit); });

// The corner index: rank and suit in the suit's colour, top left and again
// turned round at the bottom right.
TEST(CardArtLooks, CornerIndicesShowTheSuitColourInBothCorners)
{
    for (const char* name : {"QH", "7B", "1V", "AK"}) {
        const bool red = name[1] == 'H' || name[1] == 'B';
        const QImage img = CardArt::render(name, DealoraFace);
        // Inside the card's border.
        const QRect topLeft(3, 3, qRound(DealoraFace.width() * 0.18) - 3, qRound(DealoraFace.height() * 0.3) - 3);
        const QRect bottomRight(DealoraFace.width() - 3 - topLeft.width(), DealoraFace.height() - 3 - topLeft.height(),
                                topLeft.width(), topLeft.height());
        for (const QRect& corner : {topLeft, bottomRight}) {
            // Rank ("10" is two blobs) over suit.
            EXPECT_GE(countBlobs(img, corner, red ? redInk : blackInk, 6), 2) << name;
            EXPECT_EQ(countBlobs(img, corner, red ? blackInk : redInk, 6), 0) << name;
        }
    }
}

// Every picture differs from every other at the smallest size a game uses,
// so a suit, rank or back that falls into another's drawing shows up here.
TEST(CardArtLooks, NoTwoPicturesAreAlike)
{
    QHash<QByteArray, QString> seen;
    for (const QString& name : allPictureNames()) {
        const QImage img = CardArt::render(name, GridoraCard);
        const QByteArray bytes(reinterpret_cast<const char*>(img.constBits()), img.sizeInBytes());
        EXPECT_FALSE(seen.contains(bytes)) << qPrintable(name) << " looks like " << qPrintable(seen.value(bytes));
        seen.insert(bytes, name);
    }
}

// Backs are told apart at a glance: their overall colours differ clearly.
TEST(CardArtLooks, BacksHaveClearlyDifferentColours)
{
    const QStringList backs{"R", "R1", "R2", "R3", "R4", "R5"};
    std::vector<std::array<double, 3>> means;
    for (const QString& back : backs) {
        const QImage img = CardArt::render(back, DealoraBack).convertToFormat(QImage::Format_ARGB32);
        std::array<double, 3> sum{};
        int n = 0;
        for (int y = img.height() / 4; y < img.height() * 3 / 4; ++y)
            for (int x = img.width() / 4; x < img.width() * 3 / 4; ++x, ++n) {
                const QRgb c = img.pixel(x, y);
                sum[0] += qRed(c);
                sum[1] += qGreen(c);
                sum[2] += qBlue(c);
            }
        means.push_back({sum[0] / n, sum[1] / n, sum[2] / n});
    }
    for (size_t a = 0; a < means.size(); ++a)
        for (size_t b = a + 1; b < means.size(); ++b) {
            const double d = std::hypot(means[a][0] - means[b][0], means[a][1] - means[b][1],
                                        means[a][2] - means[b][2]);
            EXPECT_GT(d, 40) << qPrintable(backs[int(a)]) << " vs " << qPrintable(backs[int(b)]);
        }
}

// Cards have rounded corners the table shows through; the empty cell is
// cloth-green, not a white card.
TEST(CardArtLooks, RoundedCardsAndAGreenEmptyCell)
{
    for (const char* name : {"AH", "PP", "2K4", "R", "R5", "F0"}) {
        const QImage img = CardArt::render(name, GridoraCard).convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(qAlpha(img.pixel(0, 0)), 0) << name;
        EXPECT_EQ(qAlpha(img.pixel(img.width() - 1, img.height() - 1)), 0) << name;
        EXPECT_EQ(qAlpha(img.pixel(img.width() / 2, img.height() / 2)), 255) << name;
    }
    const QRgb cell = CardArt::render("F0", GridoraCard).pixel(35, 48);
    EXPECT_GT(qGreen(cell), qRed(cell) + 40);
    EXPECT_GT(qGreen(cell), qBlue(cell) + 20);
}

// ------------------------------------------------------------ size, cache

struct SizeCase {
    QSize size;
    qreal ratio;
    bool drawn;
};

TEST(CardArtSizes, DrawsAtTheSizeAndRatioAskedOrNotAtAll)
{
    const SizeCase cases[] = {
        {{71, 96}, 1.0, true},      {{115, 156}, 1.0, true}, {{184, 250}, 1.0, true},   // full screen, 1.6x
        {{117, 157}, 2.0, true},    {{71, 96}, 1.5, true},   {{0, 96}, 1.0, false},
        {{71, -1}, 1.0, false},     {{71, 96}, 0.0, false},  {{5000, 96}, 1.0, false},
        {{3000, 3000}, 2.0, false},
    };
    for (const SizeCase& c : cases) {
        const QImage img = CardArt::render("KB", c.size, c.ratio);
        EXPECT_EQ(!img.isNull(), c.drawn) << c.size.width() << "x" << c.size.height() << " @" << c.ratio;
        if (img.isNull())
            continue;
        EXPECT_EQ(img.size(), QSize(qCeil(c.size.width() * c.ratio), qCeil(c.size.height() * c.ratio)));
        EXPECT_DOUBLE_EQ(img.devicePixelRatio(), c.ratio);
    }
}

// A picture drawn large is drawn, not blown up: at three times the size the
// edge of a pip is as sharp as at the normal size (an enlarged bitmap would
// smear it over about three times as many half-tone pixels).
TEST(CardArtSizes, LargePicturesStaySharp)
{
    const auto greyPixelsAcrossPip = [](const QImage& image) {
        const QImage img = image.convertToFormat(QImage::Format_ARGB32);
        const int y = img.height() / 2;   // through the middle of the ace's pip
        int grey = 0;
        for (int x = img.width() * 27 / 100; x < img.width() * 73 / 100; ++x) {
            const int g = qGreen(img.pixel(x, y));   // red pip: green is low inside, high on paper
            if (g > 25 && g < 235)
                ++grey;
        }
        return grey;
    };
    const int normal = greyPixelsAcrossPip(CardArt::render("AH", DealoraFace));
    const int tripled = greyPixelsAcrossPip(CardArt::render("AH", DealoraFace * 3));
    EXPECT_LE(tripled, normal + 2);
}

TEST(CardArtCache, KeepsSizesAndRatiosApart)
{
    CardArt::clearCache();
    const QPixmap small = CardArt::picture("QV", GridoraCard, 1.0);
    const QPixmap large = CardArt::picture("QV", DealoraFace, 1.0);
    const QPixmap sharp = CardArt::picture("QV", GridoraCard, 2.0);
    EXPECT_EQ(small.size(), GridoraCard);
    EXPECT_EQ(large.size(), DealoraFace);
    EXPECT_EQ(sharp.size(), GridoraCard * 2);
    EXPECT_EQ(sharp.deviceIndependentSize().toSize(), GridoraCard);
    EXPECT_EQ(CardArt::picture("QV", GridoraCard, 1.0).cacheKey(), small.cacheKey());
    EXPECT_EQ(CardArt::picture("QV", GridoraCard, 1.0).toImage(), CardArt::render("QV", GridoraCard));
}

// ----------------------------------------------------------------- cursors

TEST(CardArtCursors, OnePerBackWithTheHotSpotOnTheArrowTip)
{
    QSet<qint64> distinct;
    for (int n = 1; n <= 5; ++n) {
        const QPixmap cursor = CardArt::cursorPicture(n);
        ASSERT_FALSE(cursor.isNull()) << n;
        EXPECT_EQ(cursor.deviceIndependentSize().toSize(), QSize(CardArt::CursorSize, CardArt::CursorSize));
        const QImage img = cursor.toImage();
        EXPECT_GT(qAlpha(img.pixel(CardArt::CursorHotspot)), 0) << "nothing drawn at the hot spot";
        QByteArray bytes(reinterpret_cast<const char*>(img.constBits()), img.sizeInBytes());
        distinct.insert(qHash(bytes));
    }
    EXPECT_EQ(distinct.size(), 5);
    EXPECT_TRUE(CardArt::cursorPicture(0).isNull());
    EXPECT_TRUE(CardArt::cursorPicture(6).isNull());
}

// ------------------------------------------------------------------ source

TEST(OwnPictures, ServesOurArtAtTheDeviceSizeAsked)
{
    const OwnPictures own;
    const PictureSource& source = own;
    EXPECT_TRUE(source.has("2V4"));
    EXPECT_FALSE(source.has("2V5"));
    const QPixmap pixmap = source.picture("2V4", QSize(184, 250));
    EXPECT_EQ(pixmap.size(), QSize(184, 250));
    EXPECT_DOUBLE_EQ(pixmap.devicePixelRatio(), 1.0);
    EXPECT_TRUE(source.picture("2V5", QSize(184, 250)).isNull());
}

// The four-colour deck of the sample card pack recolours only diamonds and
// clubs, and leaves our own cards as they are.
TEST(CardArtSuitColours, FourColoursOnlyWhereAskedFor)
{
    const QSize size(115, 156);
    const QImage ownDiamond = CardArt::render("AB2", size);
    const QImage ownClub = CardArt::render("7K0", size);
    using C = CardArt::SuitColours;
    EXPECT_NE(CardArt::render("AB0", size, 1.0, C::FourColours), ownDiamond);
    EXPECT_NE(CardArt::render("7K0", size, 1.0, C::FourColours), ownClub);
    EXPECT_EQ(CardArt::render("QH0", size, 1.0, C::FourColours), CardArt::render("QH0", size));
    EXPECT_EQ(CardArt::render("9V0", size, 1.0, C::FourColours), CardArt::render("9V0", size));
    EXPECT_EQ(CardArt::render("7K0", size, 1.0, C::TwoColours), ownClub);
    // Drawn after a four-colour picture: our own colours again.
    EXPECT_EQ(CardArt::render("AB2", size), ownDiamond);
    EXPECT_EQ(CardArt::picture("7K0", size, 1.0).toImage(), ownClub);
}

}  // namespace
}  // namespace core
