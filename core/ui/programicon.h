#pragma once
// The programs' own icons. Each is drawn once as an SVG (packaging/icons/)
// and rendered here at the sizes a desktop asks for: the window icon
// (_NET_WM_ICON on X11) carries the sizes window managers show, and the PNGs
// of the hicolor icon theme are rendered at build time by the same function.

#include <QIcon>
#include <QImage>
#include <QString>

#include <array>

namespace core {

// The sizes of the hicolor theme's PNG folders ("16x16" ... "256x256").
inline constexpr std::array<int, 8> programIconSizes{16, 22, 24, 32, 48, 64, 128, 256};
// The window icon's sizes: up to 128, as Qt hands no larger one to the X
// server. Rendering the 256 one as well would cost the start about as much
// as all the others together.
inline constexpr std::array<int, 7> windowIconSizes{16, 22, 24, 32, 48, 64, 128};

// The SVG file (a path or a resource ":/...") drawn into size x size pixels,
// aspect kept and centred, transparent elsewhere. A null image when the file
// cannot be read or is not a drawable SVG, or size is not positive.
QImage renderProgramIcon(const QString& svgFile, int size);

// The window icon: the SVG at each of windowIconSizes; an empty icon when the
// file cannot be drawn, so the window simply shows the desktop's default.
QIcon programIcon(const QString& svgFile);

}  // namespace core
