/*
 * Shows and hides the joker bonus's pieces on the table: the jackpot indicator with its lit
 * caption, the shield widget, and the instruction line Label20, which DoubleUpPanel also writes.
 */
#include "jokerbonuspanel.h"

#include "gridora/gridoratable.h"

namespace gridora {

void JokerBonusPanel::showJokerBonus(bool running)
{
    table_.jpota->setVisible(running);
    lightBonusCaption(table_.RxLabel17, running);
}

void JokerBonusPanel::showShield(bool shown) { table_.imDublBlock->setVisible(shown); }

void JokerBonusPanel::showInstruction(const char* text)
{
    table_.Label20->setText(QString::fromLatin1(text));
    table_.Label20->setVisible(true);
}

void JokerBonusPanel::hideInstruction() { table_.Label20->setVisible(false); }

}  // namespace gridora
