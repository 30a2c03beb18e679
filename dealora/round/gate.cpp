/*
 * Decides, for each phase and kind of input, whether the input runs now, waits for the running
 * step to end, or is refused, and names each phase as text. The checks run in a fixed order:
 * Window always acts, Closed refuses everything else, Options acts only in Idle, the rest phases
 * take the round's own inputs, the series and Jack Pot phases take theirs, and any other pair
 * defers Pay and Exit and refuses the rest.
 */
#include "gate.h"

namespace dealora {

using core::Verdict;

namespace {

bool gameInput(Input input)
{
    switch (input) {
    case Input::Red:
    case Input::Black:
    case Input::RandomGuess:
    case Input::Take:
    case Input::Half:
    case Input::Go: return true;
    default: return false;
    }
}

bool roundInput(Input input)
{
    // Rests on the order of Input: Deal through Exit come first, so Options and every
    // additional-game or Jack Pot input fall outside this range.
    return static_cast<int>(input) <= static_cast<int>(Input::Exit);
}

}  // namespace

core::Verdict gate(Phase phase, Input input)
{
    if (input == Input::Window)
        return Verdict::Act;
    if (phase == Phase::Closed)
        return Verdict::Refuse;
    // Checked before the rest phases, since Options lies past Exit and would otherwise be refused
    // in Idle too.
    if (input == Input::Options)
        return phase == Phase::Idle ? Verdict::Act : Verdict::Refuse;
    if (atRest(phase))
        return roundInput(input) ? Verdict::Act : Verdict::Refuse;
    switch (phase) {
    case Phase::DoubleUpWaits:
        return input == Input::Menu || input == Input::Exit || gameInput(input) ? Verdict::Act : Verdict::Refuse;
    case Phase::PickWaits:
        return input == Input::Menu || input == Input::Exit || input == Input::Pick ? Verdict::Act : Verdict::Refuse;
    case Phase::JackPotCounting:
        if (input == Input::JackPotKey || input == Input::JackPotCard)
            return Verdict::Act;
        // Any other input falls through to the final line, so Pay and Exit still wait here.
        break;
    case Phase::JackPotChoosing:
        if (input == Input::JackPotKey || input == Input::JackPotCard || input == Input::JackPotConfirm)
            return Verdict::Act;
        break;
    default: break;
    }
    return input == Input::Pay || input == Input::Exit ? Verdict::Defer : Verdict::Refuse;
}

const char* phaseName(Phase phase)
{
    switch (phase) {
    case Phase::Idle: return "Idle";
    case Phase::Dealing: return "Dealing";
    case Phase::Holding: return "Holding";
    case Phase::Drawing: return "Drawing";
    case Phase::Announcing: return "Announcing";
    case Phase::InAdditionalGame: return "InAdditionalGame";
    case Phase::Finishing: return "Finishing";
    case Phase::Showcase: return "Showcase";
    case Phase::Closed: return "Closed";
    case Phase::DoubleUpWaits: return "DoubleUpWaits";
    case Phase::PickWaits: return "PickWaits";
    case Phase::JackPotCounting: return "JackPotCounting";
    case Phase::JackPotChoosing: return "JackPotChoosing";
    case Phase::JackPotPaying: return "JackPotPaying";
    case Phase::Asking: return "Asking";
    case Phase::WindowOpen: return "WindowOpen";
    }
    // Reached only by a value that is none of the enumerators.
    return "?";
}

}  // namespace dealora
