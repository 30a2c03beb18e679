#pragma once
// The file of a run's history: one per run in the player's data folder
// ($XDG_DATA_HOME/<program>/history, else ~/.local/share/<program>/history),
// named after the run's start ("run-20261214-023005.csv"), the newest
// KeptRuns kept.
//
// A run writes its file a line at a time, each line whole and flushed, so
// what was played is on disk whatever ends the program; a line cut short by
// a crash is the last one, and readers skip it. When the folder or the file
// cannot be written the run goes on without a history: every later append
// is refused at once and problem() says why, once.

#include <QDateTime>
#include <QFile>
#include <QString>
#include <QStringList>

#include <optional>
#include <string>

namespace core {

class RunHistoryFile {
public:
    static constexpr int KeptRuns = 20;
    static constexpr qint64 MaxFileBytes = 16 * 1024 * 1024;   // read no larger file
    static constexpr qsizetype MaxLineBytes = 4096;

    // The history folder of `program`; not created here.
    static QString folder(const QString& program);
    // The run files of a folder, newest first.
    static QStringList runs(const QString& folder);
    // A run file's text; nothing when it is missing, unreadable or larger
    // than MaxFileBytes.
    static std::optional<QByteArray> read(const QString& path);

    // Starts this run's file in `folder` with its first lines (the format's
    // own: version and column names), and removes the oldest files beyond
    // KeptRuns. False when the file cannot be written.
    bool start(const QString& folder, const QStringList& firstLines, const QDateTime& started);
    // One line, without its line break. False once the history has failed
    // (or for a line longer than MaxLineBytes or holding a line break).
    bool append(const std::string& line);
    // A round's line of a run whose file is begun at its first round (a run
    // without a round leaves no file): started in `folder` with
    // `firstLines` then; a history that cannot be written is told once on
    // the standard error, with the program's name.
    void keep(const char* program, const QString& folder, const QStringList& firstLines, const std::string& line);

    bool failed() const { return failed_; }
    QString problem() const { return problem_; }
    QString path() const { return file_.fileName(); }

private:
    bool fail(const QString& problem);

    QFile file_;
    bool failed_ = false;
    bool started_ = false;
    bool told_ = false;
    QString problem_;
};

}  // namespace core
