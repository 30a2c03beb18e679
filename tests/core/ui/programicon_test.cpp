// The programs' icons as the window system and the icon theme get them.
#include "core/ui/programicon.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace core::programicon_test {

// Share of the pixels the picture covers (alpha above half).
double coverage(const QImage& image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    int covered = 0;
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            covered += qAlpha(argb.pixel(x, y)) > 127;
    return double(covered) / (argb.width() * argb.height());
}

// Each icon fills its square at every theme size, down to 16 pixels, where a
// picture drawn for 256 and merely shrunk by a wrong size would be a speck or
// cut off; the corners stay see-through, so the icon is a shape, not a tile.
TEST(ProgramIcon, EachIconFillsItsSquareAtEveryThemeSize)
{
    for (const char* program : {"dealora", "gridora"}) {
        const QString svg = QStringLiteral(PROGRAM_ICON_DIR "/%1.svg").arg(QLatin1String(program));
        for (int size : programIconSizes) {
            SCOPED_TRACE(std::string(program) + " at " + std::to_string(size));
            const QImage image = renderProgramIcon(svg, size);
            ASSERT_FALSE(image.isNull());
            EXPECT_EQ(image.size(), QSize(size, size));
            EXPECT_GT(coverage(image), 0.45);
            EXPECT_LT(qAlpha(image.convertToFormat(QImage::Format_ARGB32).pixel(0, 0)), 128);
        }
        const QIcon icon = programIcon(svg);
        QList<QSize> sizes;
        for (int size : windowIconSizes)
            sizes << QSize(size, size);
        EXPECT_EQ(icon.availableSizes(), sizes) << program;
    }
}

// A file that is missing, not an SVG or a broken one gives no picture and an
// empty icon (the desktop then shows its own), never a blank square.
TEST(ProgramIcon, AFileThatCannotBeDrawnGivesNoIcon)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Case { const char* name; QByteArray content; };
    const Case cases[] = {
        {"missing.svg", {}},
        {"text.svg", "not a picture\n"},
        {"cut.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10"><rect width="10" height=")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QLatin1String(c.name));
        if (!c.content.isEmpty()) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.content);
        }
        EXPECT_TRUE(renderProgramIcon(path, 32).isNull());
        EXPECT_TRUE(programIcon(path).isNull());
    }
    EXPECT_TRUE(renderProgramIcon(QStringLiteral(PROGRAM_ICON_DIR "/dealora.svg"), 0).isNull());
}

}  // namespace core::programicon_test
