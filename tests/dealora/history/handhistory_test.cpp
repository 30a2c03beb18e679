// The run's hands judged after the fact: the same verdicts as the trainer
// gives, in the order of play, whether the analysis was ready or came late.
#include "dealora/history/handhistory.h"

#include "dealora/analysis/preparedanalysis.h"
#include "dealora/analysis/trainer.h"

#include <gtest/gtest.h>

namespace dealora::handhistory_test {
namespace {

core::CardCode card(const char* name)
{
    if (std::string_view(name) == "PP")
        return core::JokerCode;
    return core::cardCode(core::rankValue(name[0]), core::suitValue(name[1]), core::RankOrder::AceFirst);
}

HandRecord round(core::Variant variant, std::array<const char*, 5> names, unsigned held, int bet)
{
    HandRecord r;
    r.variant = variant;
    r.bet = bet;
    for (std::size_t i = 0; i < 5; ++i)
        r.dealt[i] = card(names[i]);
    r.drawn = r.dealt;
    r.held = held;
    return r;
}

// Hands played with each hold: the history's verdict is the trainer's.
TEST(HandHistory, JudgesEveryHandAsTheTrainerDoes)
{
    struct Case {
        core::Variant variant;
        std::array<const char*, 5> hand;
        unsigned held;
        int bet;
    };
    const Case cases[] = {
        {core::Variant::JacksOrBetter, {"AH", "KH", "QH", "JH", "9V"}, 0b01111, 1},   // four to a royal: best
        {core::Variant::JacksOrBetter, {"AH", "KH", "QH", "JH", "9V"}, 0b00011, 3},   // two of them: a mistake
        {core::Variant::JokerPoker, {"PP", "KB", "7V", "4K", "2H"}, 0b00000, 2},      // the joker thrown away
        {core::Variant::DeucesWild, {"2H", "2B", "9V", "5K", "KH"}, 0b00011, 1},
    };
    std::vector<HandRecord> written;
    HandHistory history([](core::Variant v) { return &PreparedAnalysis::shared().waitForAnalyzer(v); },
                        [&written](const HandRecord& r) { written.push_back(r); });
    for (const Case& c : cases) {
        history.played(round(c.variant, c.hand, c.held, c.bet));
        Trainer trainer;
        const HandRecord& r = written.back();
        trainer.dealt(r.dealt, c.bet, PreparedAnalysis::shared().waitForAnalyzer(c.variant).analyze(r.dealt), 0);
        trainer.holdChanged(c.held);
        const auto verdict = trainer.played(c.held);
        ASSERT_TRUE(verdict && r.verdict);
        EXPECT_DOUBLE_EQ(r.verdict->cost, verdict->cost) << r.round;
        EXPECT_EQ(r.mistake(), !verdict->optimal) << r.round;
        EXPECT_EQ(r.verdict->bestHeld, trainer.bestHeld()) << r.round;
        EXPECT_DOUBLE_EQ(r.verdict->bestValue * c.bet, trainer.valueOf(trainer.bestHeld())) << r.round;
        EXPECT_DOUBLE_EQ(r.verdict->heldValue * c.bet, trainer.valueOf(c.held)) << r.round;
    }
    EXPECT_FALSE(written[0].mistake());
    EXPECT_TRUE(written[1].mistake());
    EXPECT_TRUE(written[2].mistake());
}

// Until the analysis is ready the hands wait, later ones behind earlier
// ones; at the end of the run they go unjudged rather than not at all.
TEST(HandHistory, HandsWaitInOrderForTheAnalysis)
{
    bool jacksReady = false;
    std::vector<int> order;
    HandHistory history(
        [&jacksReady](core::Variant v) -> const HoldAnalyzer* {
            if (v == core::Variant::JacksOrBetter && !jacksReady)
                return nullptr;
            return &PreparedAnalysis::shared().waitForAnalyzer(v);
        },
        [&order](const HandRecord& r) { order.push_back(r.round); });
    history.played(round(core::Variant::JacksOrBetter, {"AH", "KH", "QH", "JH", "9V"}, 0b01111, 1));
    history.played(round(core::Variant::DeucesWild, {"2H", "2B", "9V", "5K", "KH"}, 0b00011, 1));
    EXPECT_TRUE(order.empty());
    EXPECT_EQ(history.waiting(), 2);
    // The window shows them meanwhile, unjudged.
    ASSERT_EQ(history.played().size(), 2u);
    EXPECT_EQ(history.played()[1].round, 2);
    EXPECT_FALSE(history.played()[0].verdict);
    jacksReady = true;
    history.poll();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_TRUE(history.rounds()[0].verdict && history.rounds()[1].verdict);

    jacksReady = false;
    history.played(round(core::Variant::JacksOrBetter, {"AH", "KH", "QH", "JH", "9V"}, 0b01111, 1));
    history.finish();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(history.rounds()[2].verdict);
}

}  // namespace
}  // namespace dealora::handhistory_test
