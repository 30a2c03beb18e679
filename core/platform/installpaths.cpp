/*
 * Resolves where a game finds its help, music and card packs, starting from the folder of the
 * running program, and where it keeps its state. Every installed folder is built by under(), which
 * joins the program folder, a relative path set by the build and a rest, then normalises the
 * result. dataFile and packFolder try the program's own folder first and fall back to the
 * installed one. reportFoundFiles calls those same lookups, so what it prints is what the game
 * loads.
 */
#include "installpaths.h"

#include "core/rules/cardpacks.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio>

// Set by the build: the data and library folders relative to the folder of
// the installed programs.
#ifndef CARDGAMES_BIN_TO_DATADIR
#define CARDGAMES_BIN_TO_DATADIR "../share"
#endif
#ifndef CARDGAMES_BIN_TO_LIBDIR
#define CARDGAMES_BIN_TO_LIBDIR "../lib"
#endif

namespace core {

QString programFolder() { return QCoreApplication::applicationDirPath(); }

namespace {
QString under(const QString& folder, const char* relative, const QString& rest)
{
    // cleanPath removes the "..": "/usr/bin" with "../share" and "game" gives "/usr/share/game".
    return QDir::cleanPath(folder + QLatin1Char('/') + QLatin1String(relative) + QLatin1Char('/') + rest);
}
}  // namespace

QString installedDataFolder(const QString& program, const QString& programFolder)
{
    return under(programFolder, CARDGAMES_BIN_TO_DATADIR, program);
}

QString installedPackFolder(const QString& program, const QString& programFolder)
{
    return under(programFolder, CARDGAMES_BIN_TO_LIBDIR, program + QStringLiteral("/packs"));
}

QString dataFile(const QString& program, const QString& name, const QString& programFolder)
{
    // The program's folder is tried first, so a build tree never reads an installed copy.
    for (const QString& folder : {programFolder, installedDataFolder(program, programFolder)}) {
        const QString path = QDir::cleanPath(folder + QLatin1Char('/') + name);
        if (QFileInfo::exists(path))
            return path;
    }
    return QString();
}

QString packFolder(const QString& program, const QString& programFolder)
{
    // One pack of any number beside the program is enough to make its folder the pack folder.
    for (int number = FirstPackNumber; number <= LastPackNumber; ++number)
        if (QFileInfo::exists(QDir(programFolder).filePath(QString::fromStdString(packFileName(number)))))
            return programFolder;
    const QString installed = installedPackFolder(program, programFolder);
    // isDir, not exists: a plain file of that name does not count as the pack folder.
    return QFileInfo(installed).isDir() ? installed : programFolder;
}

QString stateFolder(const QString& program)
{
    // Only an absolute path counts; a relative one is to be ignored.
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/state");
    return QDir::cleanPath(base + QLatin1Char('/') + program);
}

void reportFoundFiles(const QString& program, bool hasPacks)
{
    if (!qEnvironmentVariableIsSet("CARDGAMES_REPORT_FILES"))
        return;
    auto line = [](const char* what, const QString& path) {
        // An empty path, whether dataFile found nothing or no pack was found, prints as "missing".
        std::printf("%s: %s\n", what, path.isEmpty() ? "missing" : qPrintable(path));
    };
    line("help", dataFile(program, QStringLiteral("help/index.html")));
    line("music", dataFile(program, QStringLiteral("temp.mid")));
    if (hasPacks) {
        const QString folder = packFolder(program);
        QStringList found;
        for (int number = FirstPackNumber; number <= LastPackNumber; ++number) {
            const QString path = QDir(folder).filePath(QString::fromStdString(packFileName(number)));
            if (QFileInfo::exists(path))
                found << path;
        }
        line("packs", found.join(QLatin1Char(' ')));
    }
    // Flushed at once, so the lines are not left waiting in the buffer when stdout is a pipe.
    std::fflush(stdout);
}

}  // namespace core
