/*
 * Builds a RoundRecord from the round's callbacks. gridDealt opens a record, and gridDrawn fills
 * in the final grid, the paying lines and their win. Bonus and additional-game payments then add
 * to it, and roundOver numbers it, sets the credit and hands it to the sink. Every call but
 * gridDealt and gridDrawn is ignored until a draw has come, and a new deal throws away any record
 * still open.
 */
#include "roundrecorder.h"

namespace gridora {

RoundRecorder::RoundRecorder(Sink sink, std::function<std::string()> clock)
    : sink_(std::move(sink)), clock_(std::move(clock))
{
}

void RoundRecorder::gridDealt(const std::array<int, CellCount>& cells, const std::array<int, LineCount>& bets)
{
    RoundRecord record;
    // The time is taken at the deal, and it stays empty when no clock was given.
    record.time = clock_ ? clock_() : std::string();
    record.bets = bets;
    record.dealt = cells;
    record.drawn = cells;
    open_ = record;
    drawn_ = false;
}

void RoundRecorder::gridDrawn(const std::array<int, CellCount>& cells, const std::vector<WonLine>& lines, int win)
{
    if (!open_)
        return;
    open_->drawn = cells;
    // Cleared so that a second draw on the same record replaces the won lines instead of adding to
    // them.
    open_->linesWon.clear();
    for (const WonLine& l : lines)
        open_->linesWon.push_back({l.line, l.hand, l.win});
    open_->win = win;
    drawn_ = true;
}

void RoundRecorder::bonusPaid(Bonus bonus, int amount)
{
    // Payments that come before the draw, or with no round open, belong to no recorded round and
    // are dropped.
    if (!open_ || !drawn_)
        return;
    switch (bonus) {
    case Bonus::Jacks: open_->jacksBonus += amount; break;
    case Bonus::FourKind: open_->fourKindBonus += amount; break;
    case Bonus::JackPot: open_->jackPot += amount; break;
    }
}

void RoundRecorder::additionalGameOver(const std::string& game, int paid)
{
    if (!open_ || !drawn_)
        return;
    open_->additionalGame = game;
    // Payments add up, while the game's name is whatever the last call gave.
    open_->additionalResult += paid;
}

void RoundRecorder::roundOver(int credit)
{
    if (!open_ || !drawn_)
        return;
    RoundRecord record = std::move(*open_);
    open_.reset();
    drawn_ = false;
    // Numbers start at 1 and only rounds handed on take one, so a dealt grid that was never drawn
    // leaves no gap.
    record.round = next_++;
    record.creditAfter = credit;
    if (sink_)
        sink_(std::move(record));
}

}  // namespace gridora
