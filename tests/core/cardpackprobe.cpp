// Run by the card-pack tests in an environment of their making (working
// folder, library search path): looks for pack 1 in the folder given and
// prints what it found, one "what:0/1" a word:
//   bare    a bare "deckpack1" loads through the system's library search
//   folder  CardPack::load(1, folder) loads
//   list    listCardPacks(folder) lists anything
//   here    CardPack::load(1, ".") loads (a relative folder)
#include "core/platform/cardpack.h"

#include <QCoreApplication>
#include <QLibrary>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QLibrary bare(QStringLiteral("deckpack1"));
    const bool bareLoads = bare.load();
    bare.unload();
    const bool folderLoads = core::CardPack::load(1, folder) != nullptr;
    const bool listed = !core::listCardPacks(folder, QString()).isEmpty();
    const bool hereLoads = core::CardPack::load(1, QStringLiteral(".")) != nullptr;
    std::printf("bare:%d folder:%d list:%d here:%d\n", bareLoads, folderLoads, listed, hereLoads);
    return 0;
}
