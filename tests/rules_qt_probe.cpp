// Compiled only by the RulesLibraries tests, with a rules library's settings:
// the game's own headers are found, Qt's are not.
#include "core/rules/cards.h"
#include "core/rules/money.h"

#include <QString>

int rulesQtProbe() { return core::MoneyLimit; }
