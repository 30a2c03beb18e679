/*
 * Maps a picture name to its card value and that value to words; a name that yields no words is
 * read as "face down".
 */
#include "spokennames.h"

#include "core/rules/cards.h"

namespace dealora {

QString spokenCard(const QString& pictureName)
{
    const std::string words = core::spokenCardValue(core::cardValueOfName(pictureName.toStdString()));
    return words.empty() ? QStringLiteral("face down") : QString::fromStdString(words);
}

}  // namespace dealora
