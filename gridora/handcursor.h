#pragma once
// The hand cursors of a deal by hand, "C1".."C5": a card back held under an
// arrow. The back chosen (BackDesign '5'..'9') picks the cursor.

#include <QCursor>

namespace gridora {

// The cursor number 1..5 of BackDesign '5', '6', '7', '8', '9': 1, 3, 2, 4, 5.
int cursorOfBack(char backDesign);
// The cursor "C<n>" itself (n = 1..5), made once and kept.
QCursor dealCursor(int n);

}  // namespace gridora
