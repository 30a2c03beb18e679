/*
 * Implements the bonus's odds and the layout a miss reveals.
 */
#include "findjoker.h"

namespace gridora {

bool jokerFound(core::Random& random) { return random.next(3) == 0; }

MissReveal missReveal(int pickedCell)
{
    MissReveal reveal;
    // A pick of 12 or 14 puts the joker on 13; a pick of 13 puts it on 12, and the loop gives the
    // ace the remaining cell.
    reveal.jokerCell = pickedCell == 13 ? 12 : 13;
    for (int cell = FirstJokerCell; cell <= LastJokerCell; ++cell)
        if (cell != pickedCell && cell != reveal.jokerCell)
            reveal.aceCell = cell;
    return reveal;
}

}  // namespace gridora
