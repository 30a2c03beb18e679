/*
 * Maps the question, notice and statistics-group enums to the texts and captions their boxes show.
 * questionText and noticeText name every enumerator, so their trailing empty string is reached
 * only by a value outside the enum.
 */
#include "questions.h"

namespace dealora {

const char* questionText(Question question)
{
    switch (question) {
    case Question::Exit: return "Exit?";
    case Question::ResetWins: return "Reset \"Winning combinations\" statistics to zero?";
    case Question::ResetCredit: return "Reset \"Credit\" statistics to zero?";
    case Question::ResetRedBlack: return "Reset \"Red-Black\" statistics to zero?";
    case Question::ResetBigSmall: return "Reset \"Big-Small\" statistics to zero?";
    case Question::TryAgain: return "Try again?";
    }
    return "";
}

// Only the four resets are captioned "Warning", and Exit and TryAgain get "Confirm". Callers
// compare against this caption to choose the warning look.
const char* questionCaption(Question question)
{
    switch (question) {
    case Question::ResetWins:
    case Question::ResetCredit:
    case Question::ResetRedBlack:
    case Question::ResetBigSmall: return "Warning";
    default: return "Confirm";
    }
}

const char* noticeText(Notice notice)
{
    switch (notice) {
    case Notice::SelectPack: return "Select the Pack in list";
    case Notice::ScreenResolution: return "Required Screen resolution >800x600";
    case Notice::HelpMissing: return "The help document is missing (help/index.html, beside the game or in its installed data folder).";
    }
    return "";
}

// A group with no case here gets ResetWins.
Question resetQuestion(StatisticsGroup group)
{
    switch (group) {
    case StatisticsGroup::Wins: return Question::ResetWins;
    case StatisticsGroup::Credit: return Question::ResetCredit;
    case StatisticsGroup::RedBlack: return Question::ResetRedBlack;
    case StatisticsGroup::BigSmall: return Question::ResetBigSmall;
    }
    return Question::ResetWins;
}

}  // namespace dealora
