// Draws the four-colour card pack and writes its pictures as a C++ source:
//   deckpackgen <output.cpp> [<folder for the PNG files>]
// Every face is drawn at twice the table's face size, so the pack stays
// sharp when the table is scaled up.
#include "core/platform/cardart.h"
#include "core/rules/cards.h"

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QSaveFile>
#include <QStringList>

#include <cstdio>

namespace {

// Every entry of the pack has this one size, faces and deuces alike.
const QSize PictureSize(230, 312);

QStringList pictureNames()
{
    // The table's entries for codes 0 to CardCount - 1 give the face names in code order, so
    // picture i in the output matches name i.
    core::CardPictureTable table;
    table.setPack('0', false);
    QStringList names;
    for (int code = 0; code < core::CardCount; ++code)
        names << QString::fromStdString(table[code]);
    // The four wild deuces are appended after the faces under fixed names.
    for (const char* deuce : {"2H4", "2B4", "2V4", "2K4"})
        names << QString::fromLatin1(deuce);
    return names;
}

QByteArray png(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Quality 0 asks Qt's PNG writer for its strongest compression, which gives the smallest
    // arrays in the generated source.
    image.save(&buffer, "PNG", 0);
    return bytes;
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: deckpackgen <output.cpp> [<png folder>]\n");
        return 2;
    }
    // Without a second argument no PNG files are written, only the source.
    const QString pngFolder = args.size() > 2 ? args[2] : QString();
    if (!pngFolder.isEmpty())
        QDir().mkpath(pngFolder);

    QByteArray source;
    source += "// Written by deckpackgen: the pictures of the four-colour card pack.\n"
              "#include \"packs/packpictures.h\"\n\nnamespace deckpack {\n\nnamespace {\n\n";
    QByteArray table;
    const QStringList names = pictureNames();
    // Stops at the first picture that cannot be drawn, before anything is written to the output
    // file.
    for (int i = 0; i < names.size(); ++i) {
        const QImage image = core::CardArt::render(names[i], PictureSize, 1.0, core::CardArt::SuitColours::FourColours);
        if (image.isNull()) {
            std::fprintf(stderr, "deckpackgen: cannot draw %s\n", qPrintable(names[i]));
            return 1;
        }
        const QByteArray bytes = png(image);
        if (!pngFolder.isEmpty()) {
            QFile file(QDir(pngFolder).filePath(names[i] + QStringLiteral(".png")));
            if (file.open(QIODevice::WriteOnly))
                file.write(bytes);
        }
        source += "const unsigned char picture" + QByteArray::number(i) + "[] = {";
        // Bytes are written as decimal numbers, 24 to a line, each followed by a comma.
        for (qsizetype b = 0; b < bytes.size(); ++b) {
            if (b % 24 == 0)
                source += "\n";
            source += QByteArray::number(static_cast<unsigned char>(bytes[b])) + ",";
        }
        source += "\n};\n\n";
        // The sizeof of the array gives the exact PNG length, so no separate length has to be
        // counted for each picture.
        table += "    {\"" + names[i].toLatin1() + "\", picture" + QByteArray::number(i) + ", sizeof picture" +
                 QByteArray::number(i) + "},\n";
    }
    // The arrays stay in an unnamed namespace, while the table and count are declared extern. A
    // namespace-scope const object otherwise has internal linkage, and packpictures.h declares
    // both for use from other files.
    source += "}  // namespace\n\nextern const Picture fourColourPictures[] = {\n" + table + "};\n";
    source += "extern const int fourColourPictureCount = " + QByteArray::number(names.size()) + ";\n\n";
    source += "}  // namespace deckpack\n";

    // QSaveFile writes to a temporary file and replaces the output only on commit, so a failed
    // write leaves any earlier output in place.
    QSaveFile out(args[1]);
    if (!out.open(QIODevice::WriteOnly) || out.write(source) != source.size() || !out.commit()) {
        std::fprintf(stderr, "deckpackgen: cannot write %s\n", qPrintable(args[1]));
        return 1;
    }
    return 0;
}
