#pragma once
// Where a game finds its own files and keeps its run log.
//
// In the build tree everything lies beside the program (build/bin): the help
// document, "temp.mid", the sample card pack. An installed game finds them
// from its own path: a program in <prefix>/bin reads its data from
// <prefix>/share/<program>/ and its card packs from
// <prefix>/<libdir>/<program>/packs/ (libdir as the build was configured,
// for example lib/x86_64-linux-gnu). The working folder is never searched.
//
// Every function takes the program's folder, so that tests can lay out a
// build or an installed tree of their own; the games use the folder of the
// running program.

#include <QString>

namespace core {

// The folder of the running program.
QString programFolder();

// The installed data folder (<prefix>/share/<program>) and card-pack folder
// (<prefix>/<libdir>/<program>/packs) of a program that lies in
// `programFolder`, whether they exist or not.
QString installedDataFolder(const QString& program, const QString& programFolder);
QString installedPackFolder(const QString& program, const QString& programFolder);

// The absolute path of `name` (a relative path such as "help/index.html")
// of `program`: beside the program when it is there, else in the installed
// data folder; empty when neither holds it.
QString dataFile(const QString& program, const QString& name, const QString& programFolder = core::programFolder());

// The one folder the program loads its card packs from, by full path: its
// own folder when a pack lies there (the build tree), else the installed
// pack folder when that exists, else its own folder (which lists nothing).
QString packFolder(const QString& program, const QString& programFolder = core::programFolder());

// The folder of the program's state ($XDG_STATE_HOME/<program>, or
// ~/.local/state/<program> where that variable is unset, empty or not an
// absolute path). Not created here: whoever writes there creates it.
QString stateFolder(const QString& program);

// With CARDGAMES_REPORT_FILES set, prints on stdout where the program finds
// its files, a line each: "help: PATH", "music: PATH" and, for a program
// with card packs, "packs: PATH ..." ("missing" for what it cannot find).
// For the package's test and for a player's report of a missing file.
void reportFoundFiles(const QString& program, bool hasPacks);

}  // namespace core
