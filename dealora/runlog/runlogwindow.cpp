#include "runlogwindow.h"

#include "core/platform/installpaths.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <QVBoxLayout>

namespace dealora {

Stamp currentStamp()
{
    const QDateTime now = QDateTime::currentDateTime();
    return {now.date().year(), now.date().month(), now.date().day(), now.time().hour(), now.time().minute(),
            now.time().second()};
}

TForm6::TForm6(int runNumber, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm6"));
    setWindowTitle(QStringLiteral("Log file"));
    setFixedSize(387, 330);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Button1 = new QPushButton(QStringLiteral("Ok"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Memo1);
    layout->addWidget(Button1, 0, Qt::AlignHCenter);

    const QString name = logPath();
    if (logStartsAfresh(runNumber))
        QFile::remove(name);
    QFile file(name);
    const QFileInfo info(name);
    if (info.exists() && info.isFile() && info.size() > LargestLog) {
        tooLarge_ = true;
    } else if (info.isFile() && file.open(QIODevice::ReadOnly)) {
        // Bytes as they are (Latin-1 keeps every byte), lines ended by CR LF or LF.
        const QString text = QString::fromLatin1(file.readAll());
        QStringList read = text.split(QLatin1Char('\n'));
        if (!read.isEmpty() && read.last().isEmpty())
            read.removeLast();
        for (QString& line : read)
            if (line.endsWith(QLatin1Char('\r')))
                line.chop(1);
        lines_ = read;
    }
    runLineStart_ = lines_.size();
    addLines(startLines(currentStamp(), runNumber));
}

QString TForm6::logPath()
{
    return core::stateFolder(QStringLiteral("dealora")) + QLatin1Char('/') + QLatin1String(FileName);
}

void TForm6::addLines(const std::vector<std::string>& lines)
{
    for (const std::string& line : lines)
        lines_ << QString::fromStdString(line);
    Memo1->setPlainText(lines_.join(QLatin1Char('\n')));
}

// A save of the log writes a temporary "stat.log.XXXXXX" beside it and
// renames it over the log; a kill in between leaves the temporary behind.
// One that has not changed for a minute belongs to no save running now.
void TForm6::removeStaleTemporaries()
{
    const QDir folder = QFileInfo(logPath()).absoluteDir();
    const QString prefix = QString::fromLatin1(FileName) + QLatin1Char('.');
    const QDateTime old = QDateTime::currentDateTime().addSecs(-60);
    for (const QFileInfo& file : folder.entryInfoList({prefix + QStringLiteral("??????")}, QDir::Files | QDir::Hidden)) {
        const QString tail = file.fileName().mid(prefix.size());
        const bool temporaryName = std::all_of(tail.begin(), tail.end(), [](QChar c) {
            return c.unicode() < 128 && c.isLetterOrNumber();
        });
        if (temporaryName && file.lastModified() < old)
            QFile::remove(file.absoluteFilePath());
    }
}

bool TForm6::finish(int validStaked, int validTaken, int validCredit)
{
    if (finished_)
        return true;
    finished_ = true;
    removeStaleTemporaries();
    addLines(endLines(currentStamp(), validStaked, validTaken, validCredit));
    return tooLarge_ ? appendRunLines() : saveWhole();
}

// The state folder is made when the log is first saved. Where it cannot be
// (a file in its place, no permission), the save fails like any other.
static bool makeLogFolder()
{
    return QDir().mkpath(QFileInfo(TForm6::logPath()).absolutePath());
}

bool TForm6::saveWhole()
{
    if (!makeLogFolder())
        return false;
    QSaveFile file(logPath());
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray bytes;
    for (const QString& line : lines_)
        bytes += line.toLatin1() + "\r\n";
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool TForm6::appendRunLines()
{
    if (!makeLogFolder())
        return false;
    QFile file(logPath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    QByteArray bytes;
    for (int i = runLineStart_; i < lines_.size(); ++i)
        bytes += lines_[i].toLatin1() + "\r\n";
    return file.write(bytes) == bytes.size();
}

}  // namespace dealora
