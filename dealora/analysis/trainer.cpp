/*
 * Keeps the trainer's state for one hand at a time. dealt() stores the hand, bet and analysis and
 * opens Holding, or Unjudged when there is no analysis. holdChanged() tracks the labels, and
 * played() turns the hold into a verdict and adds a mistake to the tally. left() and forget() drop
 * the hand. The stage gates each call, so a play is judged and counted once per deal.
 */
#include "trainer.h"

namespace dealora {

// Example: held {true, false, true, false, false} gives 1 | 4 = 5.
unsigned holdMask(const std::array<bool, 5>& held)
{
    unsigned mask = 0;
    for (int i = 0; i < 5; ++i)
        if (held[i])
            mask |= 1u << i;
    return mask;
}

void Trainer::dealt(const DealtHand& hand, int bet, std::optional<HandAnalysis> analysis, unsigned proposed)
{
    // Pressed with nothing held, Deal was a hold of its own: its verdict
    // stays with the hand it dealt.
    if (stage_ == Stage::Judged && verdict_ && verdict_->held == 0)
        newDealVerdict_ = verdict_;
    else
        newDealVerdict_.reset();
    hand_ = hand;
    bet_ = bet;
    // The & 31 keeps only the five position bits, whatever the caller passes.
    held_ = proposed & 31u;
    analysis_ = std::move(analysis);
    verdict_.reset();
    stage_ = analysis_ ? Stage::Holding : Stage::Unjudged;
}

void Trainer::holdChanged(unsigned held)
{
    if (stage_ == Stage::Holding || stage_ == Stage::Unjudged) {
        held_ = held & 31u;
        newDealVerdict_.reset();
    }
}

std::optional<Trainer::Verdict> Trainer::played(unsigned held)
{
    if (stage_ != Stage::Holding) {
        // An unjudged hand ends here too; nothing is counted.
        if (stage_ == Stage::Unjudged)
            stage_ = Stage::Idle;
        return std::nullopt;
    }
    held_ = held & 31u;
    newDealVerdict_.reset();
    Verdict v;
    v.held = held_;
    v.optimal = analysis_->optimal(held_);
    // Cost is per unit bet in the analysis and is scaled by the bet here: a cost of 0.25 at bet 4
    // gives 1.0 credit.
    v.cost = v.optimal ? 0.0 : analysis_->cost(held_) * bet_;
    if (!v.optimal) {
        ++tally_.mistakes;
        tally_.cost += v.cost;
    }
    verdict_ = v;
    stage_ = Stage::Judged;
    return v;
}

void Trainer::left()
{
    if (stage_ == Stage::Holding || stage_ == Stage::Unjudged) {
        stage_ = Stage::Idle;
        // Without the analysis, bestHeld and valueOf give 0 and optimal gives false until the next
        // deal.
        analysis_.reset();
        newDealVerdict_.reset();
    }
}

void Trainer::forget()
{
    stage_ = Stage::Idle;
    analysis_.reset();
    newDealVerdict_.reset();
}

unsigned Trainer::bestHeld() const { return analysis_ ? analysis_->best().held : 0u; }

double Trainer::valueOf(unsigned held) const
{
    return analysis_ ? analysis_->hold(held).value() * bet_ : 0.0;
}

}  // namespace dealora
