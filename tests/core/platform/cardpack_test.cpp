// Card-pack libraries: loading only from the folder given, the pack list,
// the pack behind a list entry, and the table's pictures with a pack chosen
// (a face the pack lacks or holds damaged is drawn by our own art).
#include "core/platform/cardpack.h"
#include "core/platform/cardart.h"
#include "core/rules/cardpacks.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>

#include <cstddef>
#include <cstring>
#include <elf.h>

namespace core {
namespace cardpacktest {

const QString SampleName = QStringLiteral("Four Colours                           1");
const QSize TableFace(115, 156);

QString fixture(const QString& name)
{
    if (name == QLatin1String("sample"))
        return QStringLiteral(SAMPLE_PACK_PATH);
    if (name == QLatin1String("notalibrary"))
        return QStringLiteral(TEST_PACK_DIR "/notalibrary.txt");
    return QStringLiteral(TEST_PACK_DIR "/") + name + QStringLiteral(TEST_PACK_SUFFIX);
}

// A folder of packs made for one test: put("sparsepack", 5) makes it the
// folder's deckpack5.
class PackFolder {
public:
    QString path() const { return dir_.path(); }
    void put(const QString& fixtureName, int number)
    {
        const QString target = QDir(dir_.path()).filePath(QString::fromStdString(packFileName(number)));
        ASSERT_TRUE(QFile::copy(fixture(fixtureName), target)) << qPrintable(fixtureName);
    }

private:
    QTemporaryDir dir_;
};

QImage ownPicture(const QString& name, QSize size)
{
    return OwnPictures().picture(name, size).toImage();
}

// Average colour of a small square around the picture's centre.
QColor centreColour(const QImage& image)
{
    long r = 0, g = 0, b = 0, n = 0;
    const QPoint c = image.rect().center();
    for (int y = c.y() - 3; y <= c.y() + 3; ++y)
        for (int x = c.x() - 3; x <= c.x() + 3; ++x) {
            const QColor pixel = image.pixelColor(x, y);
            r += pixel.red(), g += pixel.green(), b += pixel.blue(), ++n;
        }
    return QColor(int(r / n), int(g / n), int(b / n));
}

// The largest difference of one colour channel between two pictures of the
// same size (255 for different sizes).
int largestDifference(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return 255;
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    int largest = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    return largest;
}

QByteArray encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// -------------------------------------------------------------- the sample

TEST(CardPackSample, LoadsWithItsNumberedNameAndEveryPicture)
{
    PackFolder folder;
    folder.put("sample", 1);
    const std::unique_ptr<CardPack> pack = CardPack::load(1, folder.path());
    ASSERT_TRUE(pack);
    EXPECT_EQ(pack->displayName(), SampleName);
    EXPECT_EQ(packNumberOf(pack->displayName().toStdString()), 1);

    CardPictureTable table;
    table.setPack('0', false);
    QStringList names;
    for (int code = 0; code < CardCount; ++code)
        names << QString::fromStdString(table[code]);
    names << "2H4" << "2B4" << "2V4" << "2K4";
    for (const QString& name : names) {
        const QImage face = pack->face(name);
        EXPECT_EQ(face.size(), QSize(230, 312)) << qPrintable(name);
    }
    // Only the pack's own names: our internal faces and backs are not in it.
    for (const char* name : {"AH2", "R", "R1", "2H0x", ""})
        EXPECT_TRUE(pack->face(name).isNull()) << name;
}

TEST(CardPackSample, FourSuitsInFourColours)
{
    PackFolder folder;
    folder.put("sample", 1);
    const std::unique_ptr<CardPack> pack = CardPack::load(1, folder.path());
    ASSERT_TRUE(pack);
    // The ace's big pip covers the centre of the card.
    const QColor hearts = centreColour(pack->face("AH0"));
    const QColor diamonds = centreColour(pack->face("AB0"));
    const QColor spades = centreColour(pack->face("AV0"));
    const QColor clubs = centreColour(pack->face("AK0"));
    EXPECT_GT(hearts.red(), 150);
    EXPECT_LT(hearts.blue(), 100);
    EXPECT_GT(diamonds.blue(), 150);
    EXPECT_LT(diamonds.red(), 100);
    EXPECT_LT(spades.lightness(), 60);
    EXPECT_GT(clubs.green(), 100);
    EXPECT_LT(clubs.red(), 60);
    EXPECT_LT(clubs.blue(), 100);
    // The wild deuces carry their mark: not the plain deuce's picture.
    EXPECT_NE(pack->face("2V4"), pack->face("2V0"));
}

// ----------------------------------------------------------------- loading

TEST(CardPackLoad, NothingFromMissingBrokenOrMisplacedFiles)
{
    PackFolder folder;
    folder.put("sample", 1);
    folder.put("notalibrary", 4);
    struct Case {
        const char* what;
        int number;
        QString folder;
    };
    const Case cases[] = {
        {"missing file", 2, folder.path()},
        {"text file named like a pack", 4, folder.path()},
        {"number 0", 0, folder.path()},
        {"number 16", 16, folder.path()},
        {"empty folder name", 1, QString()},
        {"relative folder", 1, QStringLiteral(".")},
        {"folder that does not exist", 1, folder.path() + QStringLiteral("/nowhere")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CardPack::load(c.number, c.folder), nullptr) << c.what;
    EXPECT_NE(CardPack::load(1, folder.path()), nullptr);
}

// Damaged copies of the sample pack: the system's loader maps a library
// straight from its file, and a truncated one killed the game with SIGBUS
// the moment the pack list asked it for its name. Each is left out of the
// list and never loaded; the sample beside them still is.
QByteArray damagedCopy(const QByteArray& sample, const char* damage)
{
    QByteArray bytes = sample;
    const auto header = reinterpret_cast<const Elf64_Ehdr*>(sample.constData());
    const qsizetype firstSegment = static_cast<qsizetype>(header->e_phoff);
    auto flip = [&](qsizetype at, unsigned char bit) { bytes[at] = static_cast<char>(bytes[at] ^ bit); };
    const std::string what = damage;
    if (what == "cut at 100000 bytes")
        bytes.truncate(std::min<qsizetype>(100000, sample.size() / 2));
    else if (what == "cut in half")
        bytes.truncate(sample.size() / 2);
    else if (what == "cut to its header")
        bytes.truncate(sizeof(Elf64_Ehdr));
    else if (what == "empty")
        bytes.clear();
    else if (what == "zero-filled")
        bytes.fill('\0');
    else if (what == "class flipped to 32 bits")
        flip(EI_CLASS, 0x03);
    else if (what == "byte order flipped")
        flip(EI_DATA, 0x03);
    else if (what == "program headers moved past the end")
        flip(offsetof(Elf64_Ehdr, e_phoff) + 3, 0x40);
    else if (what == "section headers moved past the end")
        flip(offsetof(Elf64_Ehdr, e_shoff) + 3, 0x40);
    else if (what == "a segment's size flipped")
        for (int i = 0; i < header->e_phnum; ++i) {
            const qsizetype at = firstSegment + i * qsizetype(sizeof(Elf64_Phdr));
            if (reinterpret_cast<const Elf64_Phdr*>(sample.constData() + at)->p_type == PT_LOAD) {
                flip(at + offsetof(Elf64_Phdr, p_filesz) + 3, 0x10);
                break;
            }
        }
    else if (what == "another machine") {
        const Elf64_Half other = header->e_machine == EM_X86_64 ? EM_AARCH64 : EM_X86_64;
        std::memcpy(bytes.data() + offsetof(Elf64_Ehdr, e_machine), &other, sizeof other);
    }
    return bytes;
}

TEST(CardPackDamaged, DamagedCopiesOfTheSampleAreNeitherListedNorLoaded)
{
    QFile sampleFile(fixture("sample"));
    ASSERT_TRUE(sampleFile.open(QIODevice::ReadOnly));
    const QByteArray sample = sampleFile.readAll();
    ASSERT_GT(sample.size(), qsizetype(sizeof(Elf64_Ehdr)));
    ASSERT_EQ(sample.left(4), QByteArray(ELFMAG, SELFMAG));
    const char* damages[] = {"cut at 100000 bytes", "cut in half", "cut to its header", "empty", "zero-filled",
                             "class flipped to 32 bits", "byte order flipped", "program headers moved past the end",
                             "section headers moved past the end", "a segment's size flipped", "another machine"};
    for (const char* damage : damages) {
        SCOPED_TRACE(damage);
        PackFolder folder;
        const QByteArray bytes = damagedCopy(sample, damage);
        ASSERT_NE(bytes, sample);
        const QString damaged = QDir(folder.path()).filePath(QString::fromStdString(packFileName(3)));
        QFile out(damaged);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        ASSERT_EQ(out.write(bytes), bytes.size());
        out.close();
        folder.put("sample", 1);
        EXPECT_FALSE(packFileIsWhole(damaged));
        EXPECT_EQ(CardPack::load(3, folder.path()), nullptr);
        EXPECT_EQ(listCardPacks(folder.path(), QString()), QStringList{SampleName});
        EXPECT_TRUE(packFileIsWhole(QDir(folder.path()).filePath(QString::fromStdString(packFileName(1)))));
    }
}

// The pack probe, a separate program, lists the folder's packs as the game
// does: a truncated pack beside the sample no longer ends it.
TEST(CardPackDamaged, TheProbeToolSurvivesATruncatedPack)
{
    PackFolder folder;
    folder.put("sample", 1);
    QFile sampleFile(fixture("sample"));
    ASSERT_TRUE(sampleFile.open(QIODevice::ReadOnly));
    QFile out(QDir(folder.path()).filePath(QString::fromStdString(packFileName(4))));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(sampleFile.read(std::min<qint64>(100000, sampleFile.size() / 2)));
    out.close();
    QProcess probe;
    probe.start(QStringLiteral(CARD_PACK_PROBE_PATH), {folder.path()});
    ASSERT_TRUE(probe.waitForFinished(20000));
    EXPECT_EQ(probe.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(probe.exitCode(), 0);
    EXPECT_TRUE(probe.readAllStandardOutput().contains("list:1"));
}

TEST(CardPackLoad, APackWithoutNameStillLoadsByNumber)
{
    PackFolder folder;
    folder.put("namelesspack", 2);
    const std::unique_ptr<CardPack> pack = CardPack::load(2, folder.path());
    ASSERT_TRUE(pack);
    EXPECT_FALSE(pack->hasName());
    EXPECT_TRUE(pack->displayName().isEmpty());
    EXPECT_FALSE(pack->face("AH0").isNull());
}

TEST(CardPackLoad, NeverFromTheWorkingFolder)
{
    PackFolder withPack, empty;
    withPack.put("sample", 1);
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(withPack.path()));
    const bool found = CardPack::load(1, empty.path()) != nullptr;
    const QStringList listed = listCardPacks(empty.path(), QString());
    QDir::setCurrent(before);
    EXPECT_FALSE(found);
    EXPECT_TRUE(listed.isEmpty());
}

TEST(CardPackLoad, NeverThroughTheLibrarySearchPath)
{
    // The search path is read when a program starts: a second program is
    // started with the pack's folder on it and as its working folder.
    PackFolder withPack, empty;
    withPack.put("sample", 1);
    QProcess probe;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LD_LIBRARY_PATH"), withPack.path());
    env.insert(QStringLiteral("DYLD_LIBRARY_PATH"), withPack.path());
    env.insert(QStringLiteral("PATH"), withPack.path() + QDir::listSeparator() + env.value(QStringLiteral("PATH")));
    probe.setProcessEnvironment(env);
    probe.setWorkingDirectory(withPack.path());
    probe.start(QStringLiteral(CARD_PACK_PROBE_PATH), {empty.path()});
    ASSERT_TRUE(probe.waitForFinished(30000));
    ASSERT_EQ(probe.exitCode(), 0);
    const QString out = QString::fromLatin1(probe.readAllStandardOutput()).trimmed();
    // A bare name does reach the pack there, so the environment took hold.
    EXPECT_EQ(out, QStringLiteral("bare:1 folder:0 list:0 here:0"));
}

// ----------------------------------------------------------------- listing

TEST(CardPackList, NamedPacksOnceEachInNumberOrder)
{
    PackFolder folder;
    folder.put("sparsepack", 1);
    folder.put("namelesspack", 2);
    folder.put("sample", 3);
    folder.put("notalibrary", 4);
    folder.put("numberlesspack", 6);
    folder.put("sample", 9);   // the same name again
    folder.put("longnamepack", 15);
    const QString sparse = QStringLiteral("Sparse test pack                       3");
    const QString longName(CardPack::MaxNameLength, QLatin1Char('L'));

    EXPECT_EQ(listCardPacks(folder.path(), QString()),
              QStringList({sparse, SampleName, QStringLiteral("Numberless test pack"), longName}));
    // The entry shown now is not listed again.
    EXPECT_EQ(listCardPacks(folder.path(), SampleName),
              QStringList({sparse, QStringLiteral("Numberless test pack"), longName}));
    EXPECT_TRUE(listCardPacks(folder.path() + QStringLiteral("/nowhere"), QString()).isEmpty());
}

TEST(CardPackList, ThePackInUseStaysLoaded)
{
    PackFolder folder;
    folder.put("sample", 1);
    std::unique_ptr<CardPack> inUse = CardPack::load(1, folder.path());
    ASSERT_TRUE(inUse);
    ASSERT_EQ(listCardPacks(folder.path(), QString()), QStringList{SampleName});
    // The listing loaded and released the same file: the pack in use must
    // still answer.
    EXPECT_FALSE(inUse->face("KK0").isNull());
    EXPECT_EQ(inUse->displayName(), SampleName);

    // The same pack opened again before the one in use is released (the
    // player confirms the pack already chosen): the new one goes on working.
    std::unique_ptr<CardPack> again = openListedPack(SampleName, folder.path());
    ASSERT_TRUE(again);
    inUse.reset();
    EXPECT_FALSE(again->face("QK0").isNull());
    ASSERT_EQ(listCardPacks(folder.path(), QString()), QStringList{SampleName});
    EXPECT_FALSE(again->face("JK0").isNull());
}

TEST(CardPackList, TheEntryOpensThePackItNames)
{
    PackFolder folder;
    folder.put("sample", 1);
    folder.put("sparsepack", 2);   // its name says 3
    folder.put("numberlesspack", 4);
    const QString sparse = QStringLiteral("Sparse test pack                       3");

    const std::unique_ptr<CardPack> sample = openListedPack(SampleName, folder.path());
    ASSERT_TRUE(sample);
    EXPECT_EQ(sample->number(), 1);
    EXPECT_EQ(openListedPack(QStringLiteral("Numberless test pack"), folder.path()), nullptr);
    // Pack 3 is missing.
    EXPECT_EQ(openListedPack(sparse, folder.path()), nullptr);
    // Pack 3 is another pack: not the one the player chose.
    folder.put("sample", 3);
    EXPECT_EQ(openListedPack(sparse, folder.path()), nullptr);
}

// ---------------------------------------------------------------- pictures

TEST(PackPicturesTest, WithoutAPackEverythingIsOurOwn)
{
    PackPictures pictures;
    for (const char* name : {"AH0", "2V4", "AH2", "PP0", "R3"})
        EXPECT_EQ(pictures.picture(name, TableFace).toImage(), ownPicture(name, TableFace)) << name;
    EXPECT_TRUE(pictures.has("KK0"));
    EXPECT_FALSE(pictures.has("XX0"));
}

TEST(PackPicturesTest, PackFacesScaledOwnPicturesForTheRest)
{
    PackFolder folder;
    folder.put("sample", 1);
    std::unique_ptr<CardPack> pack = CardPack::load(1, folder.path());
    ASSERT_TRUE(pack);
    const QImage packAce = pack->face("AB0");
    PackPictures pictures;
    pictures.setPack(std::move(pack));

    const QImage ace = pictures.picture("AB0", TableFace).toImage();
    EXPECT_EQ(ace.size(), TableFace);
    EXPECT_GT(largestDifference(ace, ownPicture("AB0", TableFace)), 100);
    EXPECT_LE(largestDifference(ace, packAce.scaled(TableFace, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)), 8);
    EXPECT_EQ(pictures.picture("AB0", QSize(230, 312)).size(), QSize(230, 312));
    EXPECT_NE(pictures.picture("2K4", TableFace).toImage(), ownPicture("2K4", TableFace));
    // The internal faces and the backs stay ours.
    for (const char* name : {"AB2", "2K2", "R", "R4"})
        EXPECT_EQ(pictures.picture(name, TableFace).toImage(), ownPicture(name, TableFace)) << name;
    EXPECT_TRUE(pictures.picture("AB0", QSize()).isNull());
}

TEST(PackPicturesTest, MissingOrDamagedFacesAreOurOwn)
{
    PackFolder folder;
    folder.put("sparsepack", 3);
    PackPictures pictures;
    pictures.setPack(CardPack::load(3, folder.path()));
    ASSERT_TRUE(pictures.pack());
    // No hearts, no joker; spades king, queen and jack damaged.
    for (const char* name : {"AH0", "2H4", "KH0", "PP0", "KV0", "QV0", "JV0"}) {
        EXPECT_EQ(pictures.picture(name, TableFace).toImage(), ownPicture(name, TableFace)) << name;
        // Asked again (from what was learnt the first time): the same.
        EXPECT_EQ(pictures.picture(name, TableFace).toImage(), ownPicture(name, TableFace)) << name;
    }
    for (const char* name : {"AV0", "1V0", "2V4", "KB0"})
        EXPECT_NE(pictures.picture(name, TableFace).toImage(), ownPicture(name, TableFace)) << name;
}

TEST(PackPicturesTest, SwitchingPacksAtRunTime)
{
    PackFolder folder;
    folder.put("sample", 1);
    folder.put("sparsepack", 3);
    PackPictures pictures;
    pictures.setPack(CardPack::load(1, folder.path()));
    const QImage sampleHeart = pictures.picture("QH0", TableFace).toImage();
    ASSERT_NE(sampleHeart, ownPicture("QH0", TableFace));

    // A pack without hearts: nothing left over from the one before.
    pictures.setPack(CardPack::load(3, folder.path()));
    EXPECT_EQ(pictures.picture("QH0", TableFace).toImage(), ownPicture("QH0", TableFace));
    EXPECT_EQ(pictures.picture("QB0", TableFace).toImage().size(), TableFace);

    // Back to the sample, then to none.
    pictures.setPack(CardPack::load(1, folder.path()));
    EXPECT_EQ(pictures.picture("QH0", TableFace).toImage(), sampleHeart);
    pictures.setPack(nullptr);
    EXPECT_EQ(pictures.picture("QH0", TableFace).toImage(), ownPicture("QH0", TableFace));
}

// ---------------------------------------------------------------- decoding

TEST(PackPictureBytes, OnlyPngPicturesOfSensibleSize)
{
    QImage small(20, 30, QImage::Format_ARGB32);
    small.fill(Qt::green);
    const QByteArray png = encoded(small, "PNG");
    const QByteArray tooWide = encoded(QImage(CardArt::MaxSide + 1, 2, QImage::Format_Mono), "PNG");
    const QByteArray jpeg = encoded(small.convertToFormat(QImage::Format_RGB32), "JPG");
    const QByteArray cut = png.left(png.size() / 2);
    auto bytes = [](const QByteArray& a) { return reinterpret_cast<const unsigned char*>(a.constData()); };

    EXPECT_EQ(decodePackPicture(bytes(png), png.size()).size(), small.size());
    EXPECT_TRUE(decodePackPicture(bytes(tooWide), tooWide.size()).isNull());
    EXPECT_TRUE(decodePackPicture(bytes(cut), cut.size()).isNull());
    EXPECT_TRUE(decodePackPicture(nullptr, 100).isNull());
    EXPECT_TRUE(decodePackPicture(bytes(png), 0).isNull());
    if (!jpeg.isEmpty()) {
        EXPECT_TRUE(decodePackPicture(bytes(jpeg), jpeg.size()).isNull());
    }
    // A size beyond the limit is refused before a byte is read.
    EXPECT_TRUE(decodePackPicture(bytes(png), CardPack::MaxPictureBytes + 1).isNull());
}

}  // namespace cardpacktest
}  // namespace core
