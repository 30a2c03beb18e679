#pragma once
// Where everything lies on the 800 x 600 video poker table.
//
//   top left        the paytable; the tables of Red-Black, Big-Small and
//                   the roulette lie over it while those games run
//   top right       the logo, the window buttons, the variant, the jackpot
//                   box and the top-prize plate (the trainer's plate over
//                   it while the trainer is on)
//   middle          the win caption and "Double Up?", the five cards with
//                   their HOLD plates below
//   bottom          credit, bet and bonus boxes (the ladder lies over the
//                   bonus box); the small buttons on the left, bet, Deal
//                   and pay on the right, where the additional games' button
//                   bars lie while they run

#include <QPointF>
#include <QRectF>
#include <QSizeF>

namespace dealora::layout {

// Paytable: ten rows of caption and value.
constexpr QRectF Paytable{14, 12, 526, 200};
QRectF rowCaptionRect(int row);   // row 1..10
QRectF rowValueRect(int row);

// The hand: five card slots 153 apart, HOLD plates under them.
constexpr qreal CardTop = 259;
constexpr qreal CardLeft = 35;
constexpr qreal CardPitch = 153;
constexpr QSizeF CardSlot{117, 157};
QPointF cardPos(int position);       // position 1..5
QRectF cardShade(int position);      // the card's shadow on the cloth
QRectF holdRect(int position);

constexpr QRectF WinCaption{24, 215, 450, 40};        // RxLabel24
constexpr QRectF DoubleUpQuestion{484, 215, 300, 40}; // message1

// Top right.
constexpr QRectF Logo{552, 10, 150, 38};
constexpr QRectF ClockPlate{548, 12, 154, 34};   // F2's clock, over the logo
constexpr QRectF VariantCaption{552, 50, 234, 22};
constexpr QRectF JackpotBox{552, 78, 234, 92};
constexpr QRectF JackpotDigits{560, 94, 218, 54};
constexpr QRectF JackpotNote{560, 148, 218, 18};
constexpr QRectF TopPrizePlate{552, 176, 234, 36};
constexpr QRectF BetHint{556, 178, 226, 32};
// The trainer's plate lies over the bet hint while the trainer is on.
constexpr QRectF TrainerPlate{552, 173, 234, 42};   // a little taller: two lines of 12 to 14 px
constexpr qreal WindowButtonTop = 12;
constexpr qreal WindowButtonSide = 24;
constexpr QRectF MinimiseButton{706, WindowButtonTop, WindowButtonSide, WindowButtonSide};
constexpr QRectF ModeButton{734, WindowButtonTop, WindowButtonSide, WindowButtonSide};
constexpr QRectF CloseButton{762, WindowButtonTop, WindowButtonSide, WindowButtonSide};

// The boxes above the buttons.
constexpr QRectF CreditBox{20, 454, 270, 64};
constexpr QRectF BetBox{302, 454, 130, 64};
constexpr QRectF BonusBox{444, 454, 336, 64};
constexpr QRectF BonusDigits{452, 470, 320, 32};
constexpr QRectF BonusBar{454, 504, 316, 8};

// Small buttons: three columns, two rows.
constexpr qreal SmallRow1 = 531;
constexpr qreal SmallRow2 = 563;
constexpr qreal SmallWidth = 80;
constexpr qreal SmallHeight = 26;
QRectF smallButton(int row, int column);   // row 1..2, column 1..3

// Large buttons along the bottom.
constexpr qreal ButtonTop = 532;
constexpr qreal ButtonHeight = 56;
constexpr QRectF BetDown{288, ButtonTop, 78, ButtonHeight};
constexpr QRectF BetUp{374, ButtonTop, 78, ButtonHeight};
constexpr QRectF Deal{470, ButtonTop, 180, ButtonHeight};
constexpr QRectF Pay{668, ButtonTop, 116, ButtonHeight};
constexpr QRectF PayArrows{596, ButtonTop + 12, 68, 32};   // from Deal towards pay

// The additional games.
constexpr QRectF ShowcaseSpot{534, 15, 3, 3};   // the hidden corner of the card table
constexpr QSizeF SmallCard{78, 106};
QRectF smallCardShade(int k);                   // k 1..7, along the card table
QPointF smallCardPos(int k);
constexpr QPointF DeckPos{30, 38};
constexpr QRectF deckShade() { return QRectF(34, 42, 78, 106); }
constexpr QRectF DoubleUpWinCaption{240, 172, 140, 30};
constexpr QRectF DoubleUpWin{386, 172, 150, 30};
constexpr QRectF Revolver{40, 22, 300, 170};
constexpr QRectF Drum{350, 26, 100, 100};
constexpr QRectF RouletteCaption{296, 130, 150, 26};
constexpr QRectF RouletteAmount{296, 154, 150, 40};
constexpr QRectF GameButtonBar{284, 526, 502, 68};
constexpr QRectF DoubleButton{296, ButtonTop, 170, ButtonHeight};
constexpr QRectF RedButton{296, ButtonTop, 96, ButtonHeight};
constexpr QRectF AnyButton{398, ButtonTop + 8, 40, 40};
constexpr QRectF BlackButton{444, ButtonTop, 96, ButtonHeight};
constexpr QRectF HalfButton{548, ButtonTop, 86, ButtonHeight};
constexpr QRectF CashOutArrows{636, ButtonTop + 14, 30, 28};
constexpr QRectF TakeButton = Pay;
constexpr QRectF TopPrizeOnLadder{560, 462, 210, 48};

}  // namespace dealora::layout
