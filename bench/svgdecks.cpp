// What a desktop deck costs to draw: a full hand of faces (five cards) from
// a cold cache, at the table's size on an 800 x 600 screen (115 x 156) and
// full screen on a 4K screen (the 800 x 600 table scaled 3.6 times: 414 x
// 562), for every deck installed, and the load of each deck. A figure to
// watch, not a test. "4K shown" is how long the table waits for the hand
// when the deck draws its slow cards in the background (stand-ins first),
// "4K sharp" when the last sharp card is in.
//   build/bin/bench_svgdecks [--save FOLDER] [deck id ...]
// With --save, each deck's hand at the 4K size goes to FOLDER/<deck>.png.
#include "core/platform/svgdeck.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <cstdio>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList wanted;
    QString save;
    for (int i = 1; i < argc; ++i) {
        if (QByteArray(argv[i]) == "--save" && i + 1 < argc)
            save = QString::fromLocal8Bit(argv[++i]);
        else
            wanted << QString::fromLocal8Bit(argv[i]);
    }
    const QStringList hand{"AH0", "KB0", "QV0", "JK0", "1H0"};
    const QSize sizes[] = {{115, 156}, {414, 562}};
    std::printf("%-34s %9s %13s %13s %13s %13s\n", "deck", "load ms", "hand 800x600", "hand 4K", "4K shown",
                "4K sharp");
    for (const core::DeckInfo& info : core::SvgDeck::find()) {
        if (!wanted.isEmpty() && !wanted.contains(info.id))
            continue;
        QElapsedTimer timer;
        timer.start();
        const std::unique_ptr<core::SvgDeck> deck = core::SvgDeck::load(info);
        const double load = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        if (!deck) {
            std::printf("%-34s %9s\n", qPrintable(info.id), "no deck");
            continue;
        }
        deck->setMsPerMegapixel(0);   // every card drawn in full at once
        double drawn[2] = {};
        for (int s = 0; s < 2; ++s) {
            timer.restart();
            for (const QString& name : hand)
                deck->picture(name, sizes[s]);
            drawn[s] = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        }
        if (!save.isEmpty()) {
            QImage sheet(QSize(5 * 424, 572), QImage::Format_ARGB32_Premultiplied);
            sheet.fill(QColor(0, 96, 48));
            QPainter painter(&sheet);
            for (int i = 0; i < hand.size(); ++i)
                painter.drawPixmap(5 + i * 424, 5, deck->picture(hand[i], sizes[1]));
            painter.end();
            sheet.save(save + u'/' + QString(info.id).replace(u'/', u'-') + QStringLiteral(".png"));
        }
        // As the table meets it: a fresh deck that learns its own pace.
        const std::unique_ptr<core::SvgDeck> table = core::SvgDeck::load(info);
        bool sharp = false;
        table->setRedrawn([&] { sharp = table->drawing() == 0; });
        timer.restart();
        for (const QString& name : hand)
            table->picture(name, sizes[1]);
        const double shown = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        sharp = table->drawing() == 0;
        while (!sharp) {
            QCoreApplication::processEvents();
            QThread::msleep(1);
        }
        const double allSharp = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        std::printf("%-34s %9.1f %10.1f ms %10.1f ms %10.1f ms %10.1f ms\n", qPrintable(info.id), load, drawn[0],
                    drawn[1], shown, allSharp);
    }
    return 0;
}
