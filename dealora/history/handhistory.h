#pragma once
// The run's hands in order, each judged by the hold analysis as the
// trainer judges it, whether the trainer is on or not.
//
// The analysis of a variant is prepared in the background at the start of
// the program; the table never waits for it. A hand played before it is
// ready waits here, and so do the hands after it (the file keeps the order
// of play); each round played and each poll() judges and hands on what
// has become ready. At the end of the run what still waits is handed on
// unjudged.

#include "handrecord.h"

#include "dealora/analysis/holdanalyzer.h"

#include <deque>
#include <functional>
#include <vector>

namespace dealora {

// The trainer's verdict on a hold at a bet: the best hold and both values
// per unit bet, the cost in credits (0 for a hold as good as the best).
HoldVerdict verdictOf(const HandAnalysis& analysis, unsigned held, int bet);

class HandHistory {
public:
    // The analyzer of a variant, or null while it is not ready.
    using AnalyzerSource = std::function<const HoldAnalyzer*(core::Variant)>;
    // A round, judged or for good unjudged, in the order of play.
    using Sink = std::function<void(const HandRecord&)>;

    HandHistory(AnalyzerSource analyzers, Sink sink);

    // A round that ended; its round number is given here (1, 2, ...).
    void played(HandRecord record);
    // Judges and hands on what the analysis now allows.
    void poll();
    // The run ends: everything waiting is handed on, unjudged if need be.
    void finish();

    // Every round handed on so far.
    const std::vector<HandRecord>& rounds() const { return rounds_; }
    // Every round played so far: those handed on, then those still waiting
    // for the analysis (not judged yet).
    std::vector<HandRecord> played() const;
    int waiting() const { return static_cast<int>(waiting_.size()); }

private:
    void handOn(HandRecord record);

    AnalyzerSource analyzers_;
    Sink sink_;
    std::deque<HandRecord> waiting_;
    std::vector<HandRecord> rounds_;
    int next_ = 1;
};

}  // namespace dealora
