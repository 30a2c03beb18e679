// Renders a program's SVG icon into the PNG folders of the hicolor icon
// theme: iconrender <icon.svg> <hicolor folder> <name> writes
// <hicolor folder>/<N>x<N>/apps/<name>.png for every size the theme knows.
#include "core/ui/programicon.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 4) {
        std::fputs("usage: iconrender <icon.svg> <hicolor folder> <name>\n", stderr);
        return 2;
    }
    const QString svg = QString::fromLocal8Bit(argv[1]);
    const QDir theme(QString::fromLocal8Bit(argv[2]));
    const QString name = QString::fromLocal8Bit(argv[3]);
    for (int size : core::programIconSizes) {
        const QImage image = core::renderProgramIcon(svg, size);
        const QString folder = QStringLiteral("%1x%1/apps").arg(size);
        const QString file = theme.filePath(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
        if (image.isNull() || !theme.mkpath(folder) || !image.save(file)) {
            std::fprintf(stderr, "iconrender: cannot render %s at %d pixels into %s\n", argv[1], size,
                         qPrintable(file));
            return 1;
        }
    }
    return 0;
}
