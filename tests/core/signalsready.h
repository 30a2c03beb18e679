#pragma once
// Whether a process has its own handlers for SIGINT, SIGTERM and SIGHUP yet
// (before that, a signal would end it the default way): read from the
// process's status in /proc.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <csignal>

namespace core::testing {

inline bool catchesTerminationSignals(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (!line.startsWith("SigCgt:"))
            continue;
        bool ok = false;
        const qulonglong caught = line.mid(7).trimmed().toULongLong(&ok, 16);
        const qulonglong wanted = (1ULL << (SIGINT - 1)) | (1ULL << (SIGTERM - 1)) | (1ULL << (SIGHUP - 1));
        return ok && (caught & wanted) == wanted;
    }
    return false;
}

}  // namespace core::testing
