/*
 * Builds one HandRecord per round from the RoundWatcher calls. handDealt opens a record and clears
 * shown_. holdPlayed sets the held mask, and handShown stores the final hand and sets shown_. The
 * additional game and the Jack Pot add to the record, and roundOver stamps the credit and passes
 * the record to the sink. Before handShown, those later calls are ignored, and handLeft discards
 * the open record.
 */
#include "roundrecorder.h"

namespace dealora {

RoundRecorder::RoundRecorder(Sink sink, std::function<std::string()> clock)
    : sink_(std::move(sink)), clock_(std::move(clock))
{
}

const char* RoundRecorder::gameName(DoubleUpGame game)
{
    switch (game) {
    case DoubleUpGame::RedBlack: return "red-black";
    case DoubleUpGame::BigSmall: return "big-small";
    case DoubleUpGame::Roulette: return "roulette";
    case DoubleUpGame::None: break;
    }
    return "";
}

void RoundRecorder::handDealt(const Hand& hand, core::Variant variant, int bet, const HeldCards&)
{
    HandRecord record;
    record.time = clock_ ? clock_() : std::string();
    record.variant = variant;
    record.bet = bet;
    record.dealt = hand;
    // drawn is the dealt hand until handShown replaces it.
    record.drawn = hand;
    open_ = record;
    shown_ = false;
}

void RoundRecorder::holdPlayed(const HeldCards& held)
{
    if (!open_)
        return;
    open_->held = 0;
    // Bit i is set for held[i]; the mask is rebuilt from 0 on each call.
    for (std::size_t i = 0; i < held.size(); ++i)
        if (held[i])
            open_->held |= 1u << i;
}

void RoundRecorder::handLeft()
{
    if (!shown_)
        open_.reset();
}

void RoundRecorder::handShown(const Hand& final, const std::string& row, int win)
{
    if (!open_)
        return;
    open_->drawn = final;
    open_->hand = row;
    open_->win = win;
    shown_ = true;
}

void RoundRecorder::additionalGameOver(DoubleUpGame game, int paid)
{
    if (!open_ || !shown_)
        return;
    open_->additionalGame = gameName(game);
    // Payments accumulate; the game name is the one from the latest call.
    open_->additionalResult += paid;
}

void RoundRecorder::jackPotOver(int paid)
{
    if (open_ && shown_)
        open_->jackPot += paid;
}

void RoundRecorder::roundOver(int credit)
{
    if (!open_ || !shown_)
        return;
    open_->creditAfter = credit;
    // The record is moved out and the state cleared before the sink runs.
    HandRecord record = std::move(*open_);
    open_.reset();
    shown_ = false;
    if (sink_)
        sink_(std::move(record));
}

}  // namespace dealora
