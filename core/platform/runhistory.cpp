/*
 * Keeps a run's history as one CSV file per run. keep() starts the file at the first line it is
 * given; start() names the file after the start time, writes its first lines and removes the
 * oldest files; append() writes and flushes each line. Once fail() has run, the file is closed and
 * failed_ is set, so every later append returns false.
 */
#include "runhistory.h"

#include <QDir>
#include <QDateTime>
#include <QFileInfo>

#include <cstdio>

namespace core {

QString RunHistoryFile::folder(const QString& program)
{
    QString data = qEnvironmentVariable("XDG_DATA_HOME");
    // An unset or empty variable is not absolute either, so it falls back too.
    if (!QDir::isAbsolutePath(data))
        data = QDir::homePath() + QStringLiteral("/.local/share");
    return QDir::cleanPath(data + u'/' + program + QStringLiteral("/history"));
}

QStringList RunHistoryFile::runs(const QString& folder)
{
    // The names sort by the time they carry.
    return QDir(folder).entryList({QStringLiteral("run-*.csv")}, QDir::Files, QDir::Name | QDir::Reversed);
}

std::optional<QByteArray> RunHistoryFile::read(const QString& path)
{
    QFile file(path);
    // A size too large is refused before anything is read.
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxFileBytes)
        return std::nullopt;
    // Reading one byte past the limit catches a file that grew after the size check.
    QByteArray text = file.read(MaxFileBytes + 1);
    if (text.size() > MaxFileBytes)
        return std::nullopt;
    return text;
}

bool RunHistoryFile::start(const QString& folder, const QStringList& firstLines, const QDateTime& started)
{
    if (!QDir().mkpath(folder))
        return fail(QStringLiteral("The folder %1 cannot be made.").arg(folder));
    const QString stem = QStringLiteral("run-") + started.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString name = stem + QStringLiteral(".csv");
    // A second run started in the same second gets "-2", and so on up to "-99". If even that name
    // exists, NewOnly makes the open fail.
    for (int n = 2; QFileInfo::exists(folder + u'/' + name) && n < 100; ++n)
        name = stem + u'-' + QString::number(n) + QStringLiteral(".csv");
    file_.setFileName(folder + u'/' + name);
    if (!file_.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return fail(QStringLiteral("%1 cannot be written: %2").arg(file_.fileName(), file_.errorString()));
    for (const QString& line : firstLines)
        if (!append(line.toStdString()))
            return false;
    // The oldest runs go; a file that will not go stays, nothing else is touched.
    const QStringList all = runs(folder);
    // runs() lists newest first, so entries from index KeptRuns onward are the oldest.
    for (qsizetype i = KeptRuns; i < all.size(); ++i)
        QFile::remove(folder + u'/' + all[i]);
    return true;
}

bool RunHistoryFile::append(const std::string& line)
{
    if (failed_ || !file_.isOpen())
        return false;
    // A refused line is not written, but it does not fail the history.
    if (static_cast<qsizetype>(line.size()) > MaxLineBytes || line.find_first_of("\r\n") != std::string::npos)
        return false;
    const std::string whole = line + '\n';
    // Flushing each line puts it on disk before the next one is written.
    if (file_.write(whole.data(), static_cast<qint64>(whole.size())) != static_cast<qint64>(whole.size()) ||
        !file_.flush())
        return fail(QStringLiteral("%1 cannot be written: %2").arg(file_.fileName(), file_.errorString()));
    return true;
}

bool RunHistoryFile::fail(const QString& problem)
{
    failed_ = true;
    problem_ = problem;
    file_.close();
    return false;
}

void RunHistoryFile::keep(const char* program, const QString& folder, const QStringList& firstLines,
                          const std::string& line)
{
    if (!started_) {
        // Set before start(), so a failed start is never retried; failed_ then keeps every later
        // line out.
        started_ = true;
        start(folder, firstLines, QDateTime::currentDateTime());
    }
    if (!failed_)
        append(line);
    if (failed_ && !told_) {
        // told_ makes the failure print once, however many lines follow.
        told_ = true;
        std::fprintf(stderr, "%s: this run's history is not kept: %s\n", program, qPrintable(problem_));
    }
}

}  // namespace core
