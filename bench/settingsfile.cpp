// What a large settings file costs the game at start and at a save: the
// time to open the store and read a few values, the time of a save that
// changes a few, and the memory at its peak beyond what the process held
// before, against the file's size (the aim: at most twice).
//
// Each shape of file is measured in a process of its own, so one peak does
// not hide the next:  bench_settingsfile [megabytes]   (default 100)

#include "core/platform/settingsstore.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>

using core::SettingsStore;

namespace {
// Peak resident memory of this process so far, in bytes.
qint64 peakResident()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    return 0;
}

// The shapes a settings file can take, each about `bytes` long.
QByteArray makeFile(const QByteArray& shape, qint64 bytes)
{
    QByteArray text = "[vol]\nscreen=1\nbon=250\n\n";
    text.reserve(bytes + 4096);
    qint64 n = 0;
    while (text.size() < bytes) {
        if (shape == "values") {  // many sections of ordinary values, ~32 bytes a line
            if (n % 5000 == 0)
                text += "\n[section" + QByteArray::number(n / 5000) + "]\n";
            text += "ident" + QByteArray::number(n) + "=some value text " + QByteArray::number(n * 7) + "\n";
        } else if (shape == "short") {  // the worst case: tiny values, ~10 bytes a line
            text += "k" + QByteArray::number(n) + "=1\n";
        } else {  // long lines the store does not understand
            text += "; " + QByteArray(100000, 'x') + "\n";
        }
        ++n;
    }
    return text;
}

// Runs in a process of its own, started fresh, so the peak before is the
// process's own and not the building of the file.
int measureOne(const QString& folder)
{
    const QString file = folder + "/Locallesem2.ini";
    const qint64 size = QFile(file).size();
    SettingsStore::setLocation(folder);
    const qint64 before = peakResident();
    QElapsedTimer clock;
    clock.start();
    qint64 startMs = 0;
    qint64 saveMs = 0;
    double startPeak = 0;
    {
        SettingsStore store;
        int sum = store.readInteger("vol", "screen", 0) + store.readInteger("vol", "bon", 0);
        for (int i = 0; i < 40; ++i)
            sum += store.readInteger("stat", "v" + QString::number(i), 0);
        startMs = clock.elapsed();
        startPeak = double(peakResident() - before);
        store.writeInteger("vol", "bon", sum);
        store.writeInteger("stat", "stdeal", 12);
        clock.restart();
        if (!store.sync())
            return 1;
        saveMs = clock.elapsed();
    }
    const double extra = double(peakResident() - before);
    std::printf("%-7s %6.1f MB  start %5lld ms, peak +%6.1f MB = %.2f x  |  with a save %5lld ms, peak +%6.1f MB = %.2f x\n",
                qPrintable(QFileInfo(folder).fileName()), size / 1e6, static_cast<long long>(startMs), startPeak / 1e6, startPeak / double(size),
                static_cast<long long>(saveMs), extra / 1e6, extra / double(size));
    return 0;
}
}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args[1] == "--one")
        return measureOne(args[2]);
    const qint64 bytes = (args.size() > 1 ? args[1].toLongLong() : 100) * 1000 * 1000;
    std::printf("settings file: open and read; then save; peak memory beyond the process's own\n");
    int failed = 0;
    QTemporaryDir dir;
    for (const char* shape : {"values", "short", "long"}) {
        const QString folder = dir.filePath(shape);
        QDir().mkpath(folder);
        QFile f(folder + "/Locallesem2.ini");
        if (!f.open(QIODevice::WriteOnly) || f.write(makeFile(shape, bytes)) < 0)
            return 1;
        f.close();
        std::fflush(stdout);
        failed |= QProcess::execute(app.applicationFilePath(), {"--one", folder});
        f.remove();
    }
    return failed;
}
