#include "spokennames.h"

#include "core/rules/cards.h"

namespace dealora {

QString spokenCard(const QString& pictureName)
{
    static const char* const ranks[] = {"two", "three", "four", "five", "six",  "seven", "eight",
                                        "nine", "ten",  "jack", "queen", "king", "ace"};
    static const char* const suits[] = {"hearts", "diamonds", "spades", "clubs"};
    const core::CardValue v = core::cardValueOfName(pictureName.toStdString());
    if (v.rank == 15)
        return QStringLiteral("joker");
    if (v.rank < 2 || v.rank > 14 || v.suit < 1 || v.suit > 4)
        return QStringLiteral("face down");
    return QStringLiteral("%1 of %2").arg(QLatin1String(ranks[v.rank - 2]), QLatin1String(suits[v.suit - 1]));
}

}  // namespace dealora
