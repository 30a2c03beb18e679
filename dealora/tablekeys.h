#pragma once
// The keys of the video poker table. A key presses one control of the table,
// as a click on it would: the control takes the press only while it shows
// and is enabled, and its handler asks the round's gate, so a key is
// refused, deferred or acts exactly as the click would.
//
//   Enter, Space   DEAL / DRAW; INSERT CREDIT while that plate lies over Deal
//   1 .. 5         hold or release a card; in Big-Small pick it
//   +, Up          BET up           -, Down   BET down
//   P, Insert      PAY (buy credit)
//   R  RED   B  BLACK   G  ? (a random colour)        (Red-Black's bar)
//   D  DOUBLE                                         (Big-Small, roulette)
//   H  HALF   T  TAKE                                 (whichever bar shows)
//   Ctrl+T totals   Ctrl+O options   Ctrl+A about   (Ctrl+H history, F1
//   help, F2 clock and Esc are the session's)
//
// Tab and Shift+Tab move the focus ring over the controls, Space and Enter
// press the ringed one while the ring shows; the focus kit takes those
// first. Keys held down do not repeat their press.

#include "dealora/round/gate.h"

#include <QString>
#include <Qt>
#include <optional>

namespace dealora {

class Table;

// The name of the control the key presses on the table as it is now, or an
// empty string for a key of no control. Shift and the keypad are ignored;
// Ctrl only in Ctrl+T, Ctrl+O and Ctrl+A; Alt and Meta keys press nothing.
QString controlOfKey(const Table& table, int key, Qt::KeyboardModifiers modifiers);

// The key shown in the control's tooltip and told with its name ("Enter",
// "1", "Ctrl+T"); empty for a control of no key.
QString keyOfControl(const QString& control);

// The gate input a press of the control passes (a hand card: Card, or Pick
// while the dealer's card of Big-Small lies). None for a control of no input.
std::optional<Input> inputOfControl(const QString& control, bool pickAwaited = false);

}  // namespace dealora
