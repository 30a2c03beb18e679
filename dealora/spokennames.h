#pragma once
// Cards as a screen reader reads them.

#include <QString>

namespace dealora {

// The card of a picture name as words: "queen of hearts", "ten of
// diamonds", "joker"; a back (or a name of no card) "face down".
QString spokenCard(const QString& pictureName);

}  // namespace dealora
