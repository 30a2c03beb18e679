#pragma once
// The questions the video poker game asks the player, with their texts and
// the captions of their boxes.

#include "dealora/persist/storedstate.h"

namespace dealora {

enum class Question { Exit, ResetWins, ResetCredit, ResetRedBlack, ResetBigSmall, TryAgain };

const char* questionText(Question question);
const char* questionCaption(Question question);
// Messages with one OK button.
enum class Notice { SelectPack, ScreenResolution, HelpMissing };
const char* noticeText(Notice notice);

// The reset question of a statistics group.
Question resetQuestion(StatisticsGroup group);

}  // namespace dealora
