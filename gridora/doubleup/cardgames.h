#pragma once
// The card games of the double-up, played in the emptied grid: the dealer's
// card lies face up in cell 13, five cards lie face down in cells 16..20 and
// the player turns one of them.
//
//   Big-Small  the picked card must rank higher than the dealer's; an equal
//              rank is a tie, played again against a new dealer's card. The
//              dealer's joker is the lowest card, a picked joker the highest.
//   Red-Black  the picked card must have the dealer's colour; a joker on
//              either side wins.
//
// Cards are drawn uniformly from the 53; rank and colour are read from the
// cards' picture names.

#include "core/rules/random.h"

#include <array>

namespace gridora {

constexpr int DealerCell = 13;
constexpr int FirstPickCell = 16;
constexpr int LastPickCell = 20;
constexpr bool isPickCell(int cell) { return cell >= FirstPickCell && cell <= LastPickCell; }

// Ranks as the two sides count them: 2..14 for "2".."A"; the joker 0 for
// the dealer and 15 for the player.
int dealerRankOf(int card);
int pickedRankOf(int card);
// 1 red (hearts, diamonds), 2 black (spades, clubs), 3 the joker.
enum ColourClass { Red = 1, Black = 2, JokerColour = 3 };
int colourOf(int card);

enum class PickOutcome { Lost, Won, Tie };
PickOutcome bigSmallOutcome(int dealerCard, int pickedCard);
PickOutcome redBlackOutcome(int dealerCard, int pickedCard);

// The five pick cells 16..20 (EmptyCard while nothing is drawn for one).
using PickCards = std::array<int, 5>;

// Any card but the dealer's (it may repeat one picked before a tie).
int drawPickedCard(int dealerCard, core::Random& random);
// The dealer's card after a tie: any card not lying in the pick cells (it
// may repeat the previous dealer's card).
int drawDealerAfterTie(const PickCards& picks, core::Random& random);
// After a lost step every pick cell still empty gets a card, in order
// 16..20, unlike the other four pick cells and the dealer's card.
void fillUnpickedCells(PickCards& picks, int dealerCard, core::Random& random);

// The texts of the instruction line.
namespace text {
inline constexpr const char* CoinPrompt = "In which hand a coin?";
inline constexpr const char* BigSmallPrompt = "Choose card more of rank.";
inline constexpr const char* PlayAgain = "Press \"Duble Up\", that to play again.";
inline constexpr const char* FindJoker = "Find Joker.";
}  // namespace text
// Red-Black's prompt for the dealer's colour class.
const char* redBlackPrompt(int colour);
// After a tie at pick cell `cell` (the line reads without its full stop at 17).
const char* tieText(int cell);

}  // namespace gridora
