#pragma once
// The analysis of each variant's own paytable, prepared once per program
// away from the table's thread.
//
// The first analysis of a variant needs its DrawCounts tables and the value
// of a fresh hand under the table's count (OptimalReturn::newHandValue):
// together a fraction of a second to several seconds, depending on the
// variant and the machine. prepare() starts that work on a thread of its
// own and returns at once; the table asks analyzer() and simply does without
// until it is ready. After the analyzer, the same thread works out the
// return of the paytable under the usual count with a free draw, so that
// both returns can be shown beside the paytable.
//
// Listeners hear of each stage as it becomes ready, on the working thread:
// they must only hand the news over to their own thread. Everything here is
// kept for the life of the program (a thread still working when the program
// ends touches nothing that is destroyed); another instance waits for its
// work when it is destroyed.

#include "holdanalyzer.h"

#include "core/rules/paytables.h"

#include <array>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace dealora {

// Returns of a paytable under optimal play, per unit bet charged.
struct PaytableReturns {
    double table = 0.0;      // this table's count: every draw but a pat hand costs the bet again
    double freeDraw = 0.0;   // the usual count: one bet per round, the draw free
};

class PreparedAnalysis {
public:
    enum class Stage { Analyzer, Returns };
    using Listener = std::function<void(core::Variant, Stage)>;

    // When the work of a variant begins: at its first prepare(), or (for a
    // test that looks at the table before the analysis is ready) only once
    // release() is called.
    enum class Start { AtOnce, OnRelease };

    // The one instance of the program (tests may make their own).
    static PreparedAnalysis& shared();
    explicit PreparedAnalysis(Start start = Start::AtOnce) : start_(start) {}
    // Waits for the work started here.
    ~PreparedAnalysis();
    PreparedAnalysis(const PreparedAnalysis&) = delete;
    PreparedAnalysis& operator=(const PreparedAnalysis&) = delete;

    // Starts the work for a variant unless it has started already.
    void prepare(core::Variant variant);
    // Under Start::OnRelease: from now on prepare() starts the work, and the
    // work asked for so far starts now.
    void release();
    // The analyzer of the variant's own paytable under the table's count;
    // nothing until it is ready.
    const HoldAnalyzer* analyzer(core::Variant variant) const;
    std::optional<PaytableReturns> returns(core::Variant variant) const;

    // Start if needed and wait until ready (tests and tools; never the table;
    // under Start::OnRelease only after release()).
    const HoldAnalyzer& waitForAnalyzer(core::Variant variant);
    PaytableReturns waitForReturns(core::Variant variant);

    int addListener(Listener listener);
    // After this returns the listener is never called again.
    void removeListener(int id);

private:
    void work(core::Variant variant);
    void publish(core::Variant variant, Stage stage);

    void startLocked(core::Variant variant);

    struct Slot {
        bool asked = false;
        bool started = false;
        std::unique_ptr<HoldAnalyzer> analyzer;
        std::optional<PaytableReturns> returns;
    };
    Start start_;
    mutable std::mutex mutex_;
    std::condition_variable ready_;
    std::array<Slot, 3> slots_;
    std::map<int, Listener> listeners_;
    std::vector<std::thread> workers_;
    int nextId_ = 1;
};

}  // namespace dealora
