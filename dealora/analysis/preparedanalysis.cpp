/*
 * Runs the analysis of each variant on a worker thread of its own. The worker first computes the
 * table-count return, whose newHandValue the analyzer needs, and then the free-draw return. Each
 * result is stored in the variant's slot under the mutex and announced to listeners and waiters.
 * prepare marks a slot as asked and starts it unless Start::OnRelease defers the start to release.
 * The started flag makes startLocked start each slot at most once. Readers either poll analyzer or
 * returns, or block on the condition variable in the wait calls.
 */
#include "preparedanalysis.h"

#include "optimalreturn.h"

#include <algorithm>

namespace dealora {

namespace {

// Variants map to slots 0..2 by their enum value; any value outside that range clamps to the
// nearest slot.
int slotOf(core::Variant variant) { return std::clamp(static_cast<int>(variant), 0, 2); }

// hardware_concurrency may report 0 when the count is unknown; max keeps at least one thread.
int workThreads() { return static_cast<int>(std::max(1u, std::thread::hardware_concurrency())); }

}  // namespace

PreparedAnalysis& PreparedAnalysis::shared()
{
    // Never destroyed: a thread may still be working while the program ends.
    static PreparedAnalysis* instance = new PreparedAnalysis;
    return *instance;
}

PreparedAnalysis::~PreparedAnalysis()
{
    for (std::thread& worker : workers_)
        worker.join();
}

void PreparedAnalysis::prepare(core::Variant variant)
{
    const std::lock_guard lock(mutex_);
    // asked is recorded even when the start is deferred, so that release can start the slot later.
    slots_[slotOf(variant)].asked = true;
    if (start_ == Start::AtOnce)
        startLocked(variant);
}

void PreparedAnalysis::release()
{
    const std::lock_guard lock(mutex_);
    start_ = Start::AtOnce;
    for (int v = 0; v < 3; ++v)
        if (slots_[v].asked)
            startLocked(static_cast<core::Variant>(v));
}

void PreparedAnalysis::startLocked(core::Variant variant)
{
    Slot& slot = slots_[slotOf(variant)];
    if (slot.started)
        return;
    slot.started = true;
    // The worker captures this; it is joined in the destructor, and the shared instance is never
    // destroyed.
    workers_.emplace_back([this, variant] { work(variant); });
}

void PreparedAnalysis::work(core::Variant variant)
{
    const DrawCounts& tables = DrawCounts::of(variant);
    const Pays pays = Pays::ofGame(variant);
    const OptimalReturn charged = optimalReturn(tables, pays, workThreads(), Charging::AsDealora);
    {
        const std::lock_guard lock(mutex_);
        slots_[slotOf(variant)].analyzer = std::make_unique<HoldAnalyzer>(tableAnalyzer(tables, pays, charged));
        publish(variant, Stage::Analyzer);
    }
    // This long pass runs outside the lock, so readers can take the analyzer meanwhile.
    const OptimalReturn free = optimalReturn(tables, pays, workThreads(), Charging::OncePerRound);
    {
        const std::lock_guard lock(mutex_);
        slots_[slotOf(variant)].returns = PaytableReturns{charged.value, free.value};
        publish(variant, Stage::Returns);
    }
}

// Called with the mutex held, so a listener being removed is never called
// half way.
void PreparedAnalysis::publish(core::Variant variant, Stage stage)
{
    for (const auto& [id, listener] : listeners_)
        listener(variant, stage);
    ready_.notify_all();
}

const HoldAnalyzer* PreparedAnalysis::analyzer(core::Variant variant) const
{
    const std::lock_guard lock(mutex_);
    return slots_[slotOf(variant)].analyzer.get();
}

std::optional<PaytableReturns> PreparedAnalysis::returns(core::Variant variant) const
{
    const std::lock_guard lock(mutex_);
    return slots_[slotOf(variant)].returns;
}

const HoldAnalyzer& PreparedAnalysis::waitForAnalyzer(core::Variant variant)
{
    // Under Start::OnRelease the wait below lasts until release is called.
    prepare(variant);
    std::unique_lock lock(mutex_);
    const Slot& slot = slots_[slotOf(variant)];
    // The predicate guards against spurious wakeups; the slot reference stays valid because slots_
    // is a fixed array.
    ready_.wait(lock, [&] { return slot.analyzer != nullptr; });
    return *slot.analyzer;
}

PaytableReturns PreparedAnalysis::waitForReturns(core::Variant variant)
{
    prepare(variant);
    std::unique_lock lock(mutex_);
    const Slot& slot = slots_[slotOf(variant)];
    ready_.wait(lock, [&] { return slot.returns.has_value(); });
    return *slot.returns;
}

int PreparedAnalysis::addListener(Listener listener)
{
    const std::lock_guard lock(mutex_);
    // Ids start at 1 and only grow, so a removed id is never handed out again.
    const int id = nextId_++;
    listeners_.emplace(id, std::move(listener));
    return id;
}

void PreparedAnalysis::removeListener(int id)
{
    const std::lock_guard lock(mutex_);
    listeners_.erase(id);
}

}  // namespace dealora
