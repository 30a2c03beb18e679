#pragma once
// The asker every table of the test program talks to unless a test gives
// its own: Yes to "Exit?", No to every other question; fresh before each
// test.

#include "dealora/lifecycle/questionview.h"
#include "tests/core/scriptedasker.h"

namespace dealora::testing {

core::testing::ScriptedAsker& quietDesktop();
// Forgets what it was asked and the answers a test gave.
void resetQuietDesktop();

// What the asker records for a question and for a notice.
inline QString asked(Question question) { return QString::fromLatin1(questionText(question)); }
inline QString told(Notice notice) { return QStringLiteral("Information|") + QString::fromLatin1(noticeText(notice)); }

}  // namespace dealora::testing
