/*
 * Queues each finished round with its number and judges queued rounds in play order once their
 * variant's analyzer is ready. Each round is stored in rounds_ and then passed to the sink. A
 * round whose analyzer is missing blocks every round behind it.
 */
#include "handhistory.h"

namespace dealora {

HoldVerdict verdictOf(const HandAnalysis& analysis, unsigned held, int bet)
{
    HoldVerdict v;
    v.bestHeld = analysis.best().held;
    v.bestValue = analysis.best().value();
    v.heldValue = analysis.hold(held).value();
    // The analysis gives the cost per unit bet, so multiplying by the bet turns it into credits.
    v.cost = analysis.cost(held) * bet;
    return v;
}

HandHistory::HandHistory(AnalyzerSource analyzers, Sink sink)
    : analyzers_(std::move(analyzers)), sink_(std::move(sink))
{
}

void HandHistory::played(HandRecord record)
{
    record.round = next_++;
    waiting_.push_back(std::move(record));
    poll();
}

std::vector<HandRecord> HandHistory::played() const
{
    std::vector<HandRecord> all = rounds_;
    all.insert(all.end(), waiting_.begin(), waiting_.end());
    return all;
}

void HandHistory::poll()
{
    while (!waiting_.empty()) {
        HandRecord& first = waiting_.front();
        const HoldAnalyzer* analyzer = analyzers_ ? analyzers_(first.variant) : nullptr;
        if (!analyzer)
            return;
        // A hand the analysis does not take (never one the table dealt) stays unjudged.
        if (const auto analysis = analyzer->analyze(first.dealt))
            first.verdict = verdictOf(*analysis, first.held, first.bet);
        handOn(std::move(first));
        waiting_.pop_front();
    }
}

void HandHistory::finish()
{
    // Polling first judges whatever has become ready; the rest is then handed on as it stands.
    poll();
    while (!waiting_.empty()) {
        handOn(std::move(waiting_.front()));
        waiting_.pop_front();
    }
}

void HandHistory::handOn(HandRecord record)
{
    rounds_.push_back(record);
    if (sink_)
        sink_(rounds_.back());
}

}  // namespace dealora
