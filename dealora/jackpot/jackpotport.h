#pragma once
// What the Jack Pot game reaches of the round that opened it: the gate its
// presses pass, the phase it plays in (counting, choosing, paying), the
// jackpot meter it counts down on the table, the luck and the card names
// it plays with, and the end: the meter it leaves and the finds for the
// credit. The round controller offers it; the game sees nothing else.

#include "dealora/options/options.h"
#include "dealora/round/gate.h"

#include "core/rules/cards.h"

namespace dealora {

class JackPotPort {
public:
    virtual ~JackPotPort() = default;

    // True when the press acts now (the round's gate).
    virtual bool admit(Input input) = 0;
    virtual Phase phase() const = 0;
    virtual void setJackPotPhase(Phase phase) = 0;
    // The table's jackpot meter while the jackpot counts over.
    virtual void showJackpotMeter(int meter) = 0;
    // The window closes: the meter it leaves, and the finds for the credit.
    virtual void jackPotClosed(int meter, int won) = 0;

    virtual const Options& options() const = 0;
    virtual const core::CardPictureTable& pictureNames() const = 0;
    // The picture index of the card back in use.
    virtual int backIndex() const = 0;
};

}  // namespace dealora
