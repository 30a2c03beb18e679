// The round engine with a small game of its own: a table that rests Idle or
// Holding, steps that deal and ask, and an exit that defers during a step.
#include "core/round/roundengine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using core::Verdict;

enum class Phase { Idle, Holding, Dealing, Asking, Closed };
enum class Input { Deal, Pay, Exit, Window };
enum class Exit { Button, Signal };

// Pay and Exit wait for a running step; Window always acts, even closed.
Verdict gate(Phase phase, Input input)
{
    if (input == Input::Window)
        return Verdict::Act;
    switch (phase) {
    case Phase::Idle:
    case Phase::Holding: return Verdict::Act;
    case Phase::Closed: return Verdict::Refuse;
    default: return input == Input::Pay || input == Input::Exit ? Verdict::Defer : Verdict::Refuse;
    }
}

struct Game {
    bool holding = false;   // the game's state, which says where it rests
    int waitingPays = 0;
    std::vector<std::string> log;
    std::optional<Phase> closedPhase = Phase::Closed;
    std::unique_ptr<core::RoundEngine<Phase, Input, Exit>> engine;

    explicit Game(bool withClosedPhase = true)
    {
        if (!withClosedPhase)
            closedPhase.reset();
        engine = std::make_unique<core::RoundEngine<Phase, Input, Exit>>(
            gate, Phase::Idle, Input::Exit, closedPhase,
            core::RoundEngine<Phase, Input, Exit>::Hooks{
                [this] { return holding ? Phase::Holding : Phase::Idle; },
                [this](Phase p) { log.push_back("enter " + std::to_string(static_cast<int>(p))); },
                [this] {
                    for (; waitingPays > 0; --waitingPays)
                        log.push_back("pay");
                },
                [this](Exit kind) {
                    log.push_back(kind == Exit::Signal ? "leave signal" : "leave button");
                    engine->close();
                }});
    }
    void pay()
    {
        if (engine->verdict(Input::Pay) == Verdict::Defer)
            ++waitingPays;
        else if (engine->admits(Input::Pay))
            log.push_back("pay");
    }
};

TEST(RoundEngine, StepRunsInItsPhaseAndRestsWhereTheStateSays)
{
    Game g;
    g.engine->run(Phase::Dealing, [&] {
        EXPECT_EQ(g.engine->phase(), Phase::Dealing);
        EXPECT_TRUE(g.engine->stepRunning());
        EXPECT_FALSE(g.engine->admits(Input::Deal));
        g.holding = true;
    });
    EXPECT_EQ(g.engine->phase(), Phase::Holding);
    EXPECT_FALSE(g.engine->stepRunning());
}

TEST(RoundEngine, InnerStepGivesThePhaseBackToTheOuterOne)
{
    Game g;
    g.engine->run(Phase::Dealing, [&] {
        g.engine->run(Phase::Asking, [&] { EXPECT_EQ(g.engine->phase(), Phase::Asking); });
        EXPECT_EQ(g.engine->phase(), Phase::Dealing);
        EXPECT_TRUE(g.engine->stepRunning());
    });
    EXPECT_EQ(g.engine->phase(), Phase::Idle);
}

TEST(RoundEngine, ExitDuringAStepWaitsForItsEndAfterWhatElseWaited)
{
    Game g;
    g.engine->run(Phase::Dealing, [&] {
        g.pay();
        g.engine->requestExit(Exit::Button);
        g.engine->requestExit(Exit::Signal);   // the first request counts
        EXPECT_TRUE(g.engine->exitPending());
        EXPECT_TRUE(g.log.back().rfind("enter", 0) == 0);   // nothing left mid-step
    });
    // The bought credit first, then the exit.
    const std::vector<std::string> tail(g.log.end() - 3, g.log.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"pay", "leave button", "enter 4"}));
    EXPECT_TRUE(g.engine->closed());
    EXPECT_FALSE(g.engine->exitPending());
}

TEST(RoundEngine, ExitAtRestLeavesAtOnce)
{
    Game g;
    g.engine->requestExit(Exit::Signal);
    EXPECT_EQ(g.log.back(), "enter 4");
    EXPECT_EQ(g.log[g.log.size() - 2], "leave signal");
}

// An exit that closed the round inside a step (a signal under the question)
// drops one that waited, and the round ends closed, not at rest.
TEST(RoundEngine, ClosedInsideAStepStaysClosed)
{
    for (const bool withClosedPhase : {true, false}) {
        Game g(withClosedPhase);
        g.engine->run(Phase::Dealing, [&] {
            g.engine->requestExit(Exit::Button);
            g.engine->close();
        });
        EXPECT_TRUE(g.engine->closed());
        EXPECT_FALSE(g.engine->exitPending());
        EXPECT_EQ(std::count(g.log.begin(), g.log.end(), "leave button"), 0);
        EXPECT_EQ(g.engine->phase(), withClosedPhase ? Phase::Closed : Phase::Dealing);
    }
}

// Once closed, the gate answers from the closed phase; a game without one
// refuses everything.
TEST(RoundEngine, ClosedRoundAnswersFromItsClosedPhaseOrRefusesAll)
{
    struct Case {
        bool withClosedPhase;
        Input input;
        Verdict expected;
    };
    const Case cases[] = {
        {true, Input::Window, Verdict::Act},   {true, Input::Deal, Verdict::Refuse},
        {true, Input::Exit, Verdict::Refuse},  {false, Input::Window, Verdict::Refuse},
        {false, Input::Pay, Verdict::Refuse},
    };
    for (const Case& c : cases) {
        Game g(c.withClosedPhase);
        g.engine->requestExit(Exit::Button);
        EXPECT_EQ(g.engine->verdict(c.input), c.expected)
            << c.withClosedPhase << " input " << static_cast<int>(c.input);
    }
}

}  // namespace
