#pragma once
// Where everything lies on the 800 x 600 table.
//
//   left column     the logo (about box), the picture area, the deck with
//                   its "X", the double-up panel, the option buttons
//   middle          the 5 x 5 grid of 71 x 96 cards; line numbers where the
//                   lines begin (left of the rows, above the columns, the
//                   diagonals' numbers in the top corners), bets where they
//                   end (right of the rows, below the columns, the
//                   diagonals' bets in the bottom corners); the deal check
//                   boxes in a strip below
//   right column    the window buttons, the results table, the bonus meters
//                   and the jackpot, credit and bet with their buttons

#include <QLineF>
#include <QRectF>

namespace gridora::layout {

constexpr qreal CardWidth = 71;
constexpr qreal CardHeight = 96;
constexpr qreal PitchX = 76;    // 5 px between cards
constexpr qreal PitchY = 100;   // 4 px between rows
constexpr qreal GridLeft = 180;
constexpr qreal GridTop = 36;
constexpr qreal GridWidth = 4 * PitchX + CardWidth;
constexpr qreal GridHeight = 4 * PitchY + CardHeight;

QRectF cellRect(int cell);
QPointF cellCentre(int cell);
QRectF gridRect();

// The number label d1..d12 and the bet label d13..d24.
QRectF labelRect(int label);
// Line 1..12's marker: across the grid from its number to its bet.
QLineF markerLine(int line);

// The results table: one row per line, heads above.
constexpr qreal TableLeft = 604;
constexpr qreal TableWidth = 190;
constexpr qreal TableTop = 34;
constexpr qreal TableHeadHeight = 20;
constexpr qreal TableRowHeight = 17;
// Column c (0 "Lin", 1 "Bet", 2 "Combination", 3 "Win") of row r (0 the
// heads, 1..12 the lines).
QRectF tableCell(int row, int column);
QRectF tablePanel();
QRectF resultRow();   // "You win" and the sum

// Left column.
constexpr QRectF LogoRect{10, 8, 132, 34};
constexpr QRectF PictureArea{23, 52, 106, 198};
constexpr QRectF DeckRect{40.5, 262, 71, 96};
constexpr QRectF LockArea{4, 256, 144, 162};          // deck and double-up panel
constexpr QRectF DoubleUpPanel{8, 366, 136, 48};
constexpr QRectF DealOptionsPlate{6, 424, 140, 102};
constexpr QRectF OptionButtonsPlate{6, 532, 140, 64};

// Right column.
constexpr QRectF WindowButtons{730, 8, 62, 20};
QRectF windowButton(int place);   // 1 minimise, 2 mode, 3 close, left to right
constexpr QRectF BonusPlate{600, 312, 198, 126};
constexpr QRectF MoneyPlate{600, 446, 198, 150};
constexpr QRectF ShowcaseSpot{797, 440, 3, 3};     // the hidden "royal" spot

// The rules sheet over the middle of the table at the start.
constexpr QRectF RulesSheet{150, 10, 446, 552};

// The double-up over the grid: the pyramid and the top prize above the
// dealer's card (cell 13), the hands over the fourth row.
constexpr QRectF PyramidRect{256, 38, 223, 166};
constexpr QRectF TopPrizeRect{300, 206, 135, 26};
constexpr QSizeF HandSize{106, 120};
constexpr QPointF LeftHand{190, 326};
constexpr QPointF RightHand{439, 326};
// The jackpot indicator, left of the jackpot while a bonus runs.
constexpr QRectF JackpotIndicator{612, 409, 25, 25};

// Below the grid: the instruction line of the additional games.
constexpr QRectF InstructionLine{180, 557, 375, 22};
// Under it, the reminder that Take is open.
constexpr QRectF TakeReminderLine{180, 579, 375, 17};

}  // namespace gridora::layout
