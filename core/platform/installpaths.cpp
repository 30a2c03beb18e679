#include "installpaths.h"

#include "core/rules/cardpacks.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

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
    for (const QString& folder : {programFolder, installedDataFolder(program, programFolder)}) {
        const QString path = QDir::cleanPath(folder + QLatin1Char('/') + name);
        if (QFileInfo::exists(path))
            return path;
    }
    return QString();
}

QString packFolder(const QString& program, const QString& programFolder)
{
    for (int number = FirstPackNumber; number <= LastPackNumber; ++number)
        if (QFileInfo::exists(QDir(programFolder).filePath(QString::fromStdString(packFileName(number)))))
            return programFolder;
    const QString installed = installedPackFolder(program, programFolder);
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

}  // namespace core
