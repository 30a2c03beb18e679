// Draws every card picture the games use, at the games' sizes, on one sheet
// of green cloth with the picture names underneath.
//
//   QT_QPA_PLATFORM=offscreen contact_sheet [file.png] [scale]
//
// The optional scale (default 1) draws everything larger, as a full-screen
// table would, to check that the pictures stay sharp.

#include "core/platform/cardart.h"

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStringList>

#include <algorithm>
#include <cstdio>

namespace {

// One game's block on the sheet: the title line, the face and back sizes before scaling, the
// suffix that faceNames adds, and the back names placed on the last row.
struct Section {
    QString title;
    QSize faceSize;
    QSize backSize;
    QString setCharacter;   // appended to face names
    QStringList backs;
};

// Builds 52 names in suit-major order, each being the rank character, then the suit character,
// then the set suffix. With set "2" the list starts "AH2" and ends "KK2", so slicing it 13 at a
// time gives one suit per row.
QStringList faceNames(const QString& set)
{
    QStringList names;
    for (const char suit : {'H', 'B', 'V', 'K'})
        for (const char rank : {'A', '2', '3', '4', '5', '6', '7', '8', '9', '1', 'J', 'Q', 'K'})
            names << QString(QChar(rank)) + QChar(suit) + set;
    return names;
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("contact_sheet.png");
    // A non-numeric argument converts to 0, which then fails the range check below and exits with
    // 2.
    const qreal scale = argc > 2 ? QString::fromLocal8Bit(argv[2]).toDouble() : 1.0;
    if (scale <= 0 || scale > 4) {
        std::fprintf(stderr, "contact_sheet: scale must be above 0 and at most 4\n");
        return 2;
    }

    // The two sections' sizes differ, so each section has its own cell height.
    const QList<Section> sections = {
        {QStringLiteral("dealora  (faces 115 x 156, backs 117 x 157)"), QSize(115, 156), QSize(117, 157),
         QStringLiteral("2"), {"R", "R1", "R2", "R3", "R4"}},
        {QStringLiteral("gridora  (71 x 96)"), QSize(71, 96), QSize(71, 96), QString(),
         {"R1", "R2", "R3", "R4", "R5", "R"}},
    };
    // Thirteen columns hold one suit row. The last row needs one joker, four deuces, the backs and
    // F0: 11 names for dealora and 12 for gridora, so it also fits.
    const int columns = 13;
    const int gap = qRound(12 * scale);
    const int label = qRound(18 * scale);
    const int title = qRound(30 * scale);

    // Rows per section: the four suits, then joker, wild deuces, backs, cell.
    auto sectionHeight = [&](const Section& s) {
        // Each cell is tall enough for the taller of face and back, plus the label strip and the
        // gap. At scale 1, dealora gives 157 + 18 + 12 = 187, so the section is 30 + 5 × 187 =
        // 965.
        const int cell = qRound(std::max(s.faceSize.height(), s.backSize.height()) * scale) + label + gap;
        return title + 5 * cell;
    };
    // Every column is as wide as the widest picture (117), whatever the section. At scale 1 this
    // gives 12 + 13 × 129 = 1689 pixels.
    const int width = gap + columns * (qRound(117 * scale) + gap);
    int height = gap;
    for (const Section& s : sections)
        height += sectionHeight(s) + gap;

    QImage sheet(width, height, QImage::Format_RGB32);
    // Green cloth background, with no alpha channel in RGB32.
    sheet.fill(QColor(0x0c, 0x63, 0x36));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::Antialiasing);
    QFont labelFont(QStringLiteral("DejaVu Sans"));
    labelFont.setPixelSize(qRound(12 * scale));
    QFont titleFont(QStringLiteral("DejaVu Sans"));
    titleFont.setPixelSize(qRound(18 * scale));
    titleFont.setBold(true);

    int top = gap;
    for (const Section& s : sections) {
        p.setFont(titleFont);
        p.setPen(QColor(0xf6, 0xe7, 0xa8));
        p.drawText(QRect(gap, top, width - 2 * gap, title), Qt::AlignLeft | Qt::AlignVCenter, s.title);
        top += title;

        QList<QStringList> rows;
        const QStringList faces = faceNames(s.setCharacter);
        for (int r = 0; r < 4; ++r)
            rows << faces.mid(r * 13, 13);
        // The fifth row: the joker, four deuces, the section's backs, then F0.
        QStringList last{"PP" + s.setCharacter, "2H4", "2B4", "2V4", "2K4"};
        last << s.backs << "F0";
        rows << last;

        const int cellW = qRound(117 * scale) + gap;
        // This must match sectionHeight, or a section's rows would run into the next section's
        // title.
        const int cellH = qRound(std::max(s.faceSize.height(), s.backSize.height()) * scale) + label + gap;
        for (int r = 0; r < rows.size(); ++r) {
            for (int c = 0; c < rows[r].size(); ++c) {
                const QString& name = rows[r][c];
                // Only back names begin with 'R' (no face rank uses it), and F0 is also drawn at
                // back size.
                const bool back = name.startsWith('R') || name == "F0";
                const QSize size = (back ? s.backSize : s.faceSize) * scale;
                const QImage picture = core::CardArt::render(name, size);
                const QPoint at(gap + c * cellW, top + r * cellH);
                // A name with no picture stops the run with exit code 1, and no sheet is written.
                if (picture.isNull()) {
                    std::fprintf(stderr, "contact_sheet: no picture for %s\n", qPrintable(name));
                    return 1;
                }
                p.drawImage(at, picture);
                p.setFont(labelFont);
                p.setPen(Qt::white);
                // The label goes just under the picture, using the picture's own scaled height
                // rather than the cell height.
                p.drawText(QRect(at.x(), at.y() + size.height() + 2, size.width(), label),
                           Qt::AlignHCenter | Qt::AlignTop, name);
            }
        }
        // Advances by the same amount that sectionHeight plus gap reserved in the total height.
        top += 5 * cellH + gap;
    }
    // Ends painting before the image is saved.
    p.end();
    if (!sheet.save(out)) {
        std::fprintf(stderr, "contact_sheet: cannot write %s\n", qPrintable(out));
        return 1;
    }
    // On success only the output path is printed, so a script can pick it up.
    std::printf("%s\n", qPrintable(out));
    return 0;
}
