// A contact sheet of a card pack as the table shows it: every face at the
// table's size, one suit a row, then the joker and the wild deuces.
//   deckpacksheet <output.png> [<pack folder> [<pack number>]]
// The folder defaults to this program's folder's "../bin", the number to 1.
#include "core/platform/cardpack.h"
#include "core/rules/cards.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: deckpacksheet <output.png> [<pack folder> [<pack number>]]\n");
        return 2;
    }
    const QString folder = args.size() > 2 ? QFileInfo(args[2]).absoluteFilePath()
                                           : QDir(QCoreApplication::applicationDirPath() + "/../bin").absolutePath();
    const int number = args.size() > 3 ? args[3].toInt() : 1;
    std::unique_ptr<core::CardPack> pack = core::CardPack::load(number, folder);
    if (!pack) {
        std::fprintf(stderr, "deckpacksheet: no pack %d in %s\n", number, qPrintable(folder));
        return 1;
    }
    const QString title = pack->displayName().trimmed();
    core::PackPictures pictures;
    pictures.setPack(std::move(pack));

    const QSize face(115, 156);
    const int gap = 8, top = 36;
    const int columns = 13, rows = 5;
    QImage sheet(columns * (face.width() + gap) + gap, top + rows * (face.height() + gap) + gap,
                 QImage::Format_RGB32);
    sheet.fill(QColor(0x0e, 0x5c, 0x32));
    QPainter p(&sheet);
    p.setPen(Qt::white);
    QFont font = p.font();
    font.setPixelSize(18);
    p.setFont(font);
    p.drawText(QRect(gap, 0, sheet.width(), top), Qt::AlignVCenter, title);

    auto place = [&](const QString& name, int row, int column) {
        const QPoint at(gap + column * (face.width() + gap), top + row * (face.height() + gap));
        p.drawPixmap(at, pictures.picture(name, face));
    };
    for (int code = 1; code < core::CardCount; ++code)
        place(QString::fromStdString(core::cardName(code, core::RankOrder::AceFirst)) + "0", (code - 1) / 13,
              (code - 1) % 13);
    place("PP0", 4, 0);
    int column = 2;
    for (const char* deuce : {"2H4", "2B4", "2V4", "2K4"})
        place(deuce, 4, column++);
    p.end();
    if (!sheet.save(args[1])) {
        std::fprintf(stderr, "deckpacksheet: cannot write %s\n", qPrintable(args[1]));
        return 1;
    }
    return 0;
}
