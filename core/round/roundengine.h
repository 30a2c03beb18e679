#pragma once
// RoundEngine: how a round of either game runs its steps and answers input.
//
// A round rests between the player's presses, and a press starts a step (a
// deal, a draw, a press in an additional game, the exit) that runs with
// pauses to its end. The window stays live during the pauses, so presses
// arrive in the middle of a step. The engine holds the one phase the round
// is in and asks the game's gate, a pure function of phase and input, what
// each input does there:
//
//   Act     it runs now;
//   Defer   it runs when the running step has ended, never in its middle
//           (the engine keeps a deferred exit; a game keeps what else it
//           defers and plays it out when the engine says the round settled);
//   Refuse  nothing happens.
//
// A step names the phase it runs in. Steps nest (the question "Exit?" in
// the middle of the exit, a bonus inside a draw): an inner step gives the
// phase back to the outer one when it ends, and when the outermost step has
// ended the round rests in the phase the game's state says, the game plays
// out what waited, then a deferred exit acts if the gate lets it act there.
//
// Once the game has closed (the credit counted and taken away) the engine
// answers every input from the closed phase when the game has one, and
// refuses everything when it has none: a press that still arrives would move
// money nobody takes away.
//
// The engine knows no game: the phases, inputs and ways to leave are the
// game's own enums, and what happens on entering a phase, on settling and on
// leaving are the game's callbacks. No Qt: it is tested on its own.

#include <functional>
#include <optional>
#include <utility>

namespace core {

enum class Verdict {
    Act,     // runs now
    Defer,   // runs when the running step has ended
    Refuse,  // does nothing
};

const char* verdictName(Verdict verdict);

template <class Phase, class Input, class Exit>
class RoundEngine {
public:
    using Gate = Verdict (*)(Phase, Input);

    struct Hooks {
        // Where the round rests now, read from the game's state, when no
        // step runs.
        std::function<Phase()> restPhase;
        // Told of every phase the round enters: the table shows what the gate
        // opens and closes there. May be empty.
        std::function<void(Phase)> entered;
        // The outermost step has ended and the round rests again: the game
        // plays out the inputs it kept for this moment. May be empty.
        std::function<void()> settled;
        // The exit itself, once the gate lets it act (at once, or at the end
        // of the step it waited for).
        std::function<void(Exit)> leave;
    };

    // `exitInput` is the game's input for leaving; `closedPhase` the phase
    // the round is in once closed, when the game has one.
    RoundEngine(Gate gate, Phase start, Input exitInput, std::optional<Phase> closedPhase, Hooks hooks)
        : gate_(gate), phase_(start), exitInput_(exitInput), closedPhase_(closedPhase), hooks_(std::move(hooks))
    {
    }
    RoundEngine(const RoundEngine&) = delete;
    RoundEngine& operator=(const RoundEngine&) = delete;

    Phase phase() const { return phase_; }
    bool closed() const { return closed_; }
    bool stepRunning() const { return depth_ > 0; }
    bool exitPending() const { return pendingExit_.has_value(); }

    // What `input` does now.
    Verdict verdict(Input input) const
    {
        if (closed_ && !closedPhase_)
            return Verdict::Refuse;
        return gate_(phase_, input);
    }
    bool admits(Input input) const { return verdict(input) == Verdict::Act; }

    // The exit: now, at the end of the running step (the first request
    // counts; later ones add nothing), or not at all.
    void requestExit(Exit kind)
    {
        switch (verdict(exitInput_)) {
        case Verdict::Act: hooks_.leave(kind); return;
        case Verdict::Defer:
            if (!pendingExit_)
                pendingExit_ = kind;
            return;
        case Verdict::Refuse: return;
        }
    }

    // The round has closed: nothing it did not already take acts any more,
    // and an exit still waiting is dropped (the round has left).
    void close()
    {
        closed_ = true;
        pendingExit_.reset();
        if (closedPhase_)
            enter(*closedPhase_);
    }

    // Moves the round into `phase` in the middle of a step (a window of the
    // game that has phases of its own while the step runs).
    void enter(Phase phase)
    {
        phase_ = phase;
        if (hooks_.entered)
            hooks_.entered(phase);
    }

    // One step, from its construction to its destruction.
    class Step {
    public:
        Step(RoundEngine& engine, Phase phase) : engine_(engine), outer_(engine.phase_)
        {
            engine_.enter(phase);
            ++engine_.depth_;
        }
        ~Step()
        {
            if (--engine_.depth_ == 0)
                engine_.settle();
            else
                engine_.enter(outer_);
        }
        Step(const Step&) = delete;
        Step& operator=(const Step&) = delete;

    private:
        RoundEngine& engine_;
        Phase outer_;
    };

    template <class F>
    void run(Phase phase, F&& step)
    {
        Step running(*this, phase);
        std::forward<F>(step)();
    }

private:
    void settle()
    {
        if (closed_) {
            pendingExit_.reset();
            if (closedPhase_)
                enter(*closedPhase_);
            return;
        }
        enter(hooks_.restPhase());
        if (hooks_.settled)
            hooks_.settled();
        if (closed_ || !pendingExit_ || verdict(exitInput_) != Verdict::Act)
            return;
        const Exit kind = *pendingExit_;
        pendingExit_.reset();
        hooks_.leave(kind);
    }

    Gate gate_;
    Phase phase_;
    Input exitInput_;
    std::optional<Phase> closedPhase_;
    Hooks hooks_;
    int depth_ = 0;   // steps running inside each other
    bool closed_ = false;
    std::optional<Exit> pendingExit_;
};

}  // namespace core
