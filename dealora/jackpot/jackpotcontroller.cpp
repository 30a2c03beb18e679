#include "jackpotcontroller.h"

#include "dealora/round/cues.h"

#include "core/platform/pause.h"
#include "core/platform/termination.h"
#include "core/rules/cards.h"
#include "core/rules/money.h"

#include <Qt>
#include <cmath>

namespace dealora {

JackPotController::JackPotController(JackPotPort& round, core::Random& random, core::SoundPlayer& sound,
                                     JackPotView& view)
    : round_(round), random_(random), sound_(sound), view_(view)
{
    connect(&runTimer_, &QTimer::timeout, this, [this] { runJoker(); });
    connect(&countTimer_, &QTimer::timeout, this, [this] { countTick(); });
}

int JackPotController::scaled(int ms) const
{
    return static_cast<int>(std::lround(ms * core::Pause::timeScale()));
}

void JackPotController::run(int meter)
{
    closing_ = false;
    game_.open(meter);
    if (core::terminationRequested()) {
        // The game was told to end during the step that brought the Jack
        // Pot (the Take's last second, say): nobody will play it, and its
        // count would run for minutes. It does not open; the jackpot stays
        // on the meter.
        finish();
        return;
    }
    shufflePhase_ = 1;
    jokerPlace_ = 0;
    showCards(2, false);
    view_.showOpening();
    chosenCard_ = -1;
    round_.setJackPotPhase(Phase::JackPotCounting);
    runTimer_.start(scaled(300));
    countTimer_.start(scaled(20));
    open_ = true;
    view_.openModal();
    open_ = false;
}

void JackPotController::showCards(int jokerAt, bool faceDown)
{
    const core::CardPictureTable& names = round_.pictureNames();
    std::array<QString, 3> pictures;
    for (int k = 0; k < 3; ++k) {
        const int index = faceDown ? round_.backIndex() : (k == jokerAt ? core::JokerCode : 14);
        pictures[k] = QString::fromStdString(names.name(index));
    }
    view_.showCards(pictures);
}

void JackPotController::runJoker()
{
    if (shufflePhase_ > 3)
        shufflePhase_ = 1;
    showCards(shufflePhase_ - 1, false);
    playCue(sound_, Cue::Card);
    ++shufflePhase_;
}

void JackPotController::countTick()
{
    if (game_.tick()) {
        view_.showCount(game_.JackpotCounted);
        round_.showJackpotMeter(game_.JackpotRemaining);
        return;
    }
    endCount();
}

void JackPotController::endCount()
{
    game_.skipCount();
    runTimer_.stop();
    countTimer_.stop();
    view_.showCounted(game_.JackpotAtStart);
    round_.showJackpotMeter(0);
    dealFaceDown();
}

void JackPotController::endNow()
{
    if (!open_ || closing_)
        return;
    switch (round_.phase()) {
    case Phase::JackPotCounting:
        game_.skipCount();
        round_.showJackpotMeter(0);
        finish();
        break;
    case Phase::JackPotChoosing: finish(); break;
    default: break;   // a find or a miss being shown closes the window itself
    }
}

void JackPotController::dealFaceDown()
{
    runTimer_.stop();
    countTimer_.stop();
    if (core::terminationRequested()) {
        finish();
        return;
    }
    showCards(-1, true);
    view_.showPrompt(true);
    view_.showConfirm(true);
    playCue(sound_, Cue::Serdze);
    round_.setJackPotPhase(Phase::JackPotChoosing);
}

// While the jackpot counts, any key but F12 ends the count and does only
// that. Then the keys play the choice as the clicks do: 1, 2, 3 choose a
// card, Left and Right move the choice, Enter and Space press "Yes!".
void JackPotController::pressKey(int key)
{
    if (!round_.admit(Input::JackPotKey))
        return;
    if (round_.phase() == Phase::JackPotCounting) {
        if (key != Qt::Key_F12)
            endCount();
        return;
    }
    if (round_.phase() != Phase::JackPotChoosing)
        return;
    switch (key) {
    case Qt::Key_1:
    case Qt::Key_2:
    case Qt::Key_3: pressCard(key - Qt::Key_1); break;
    case Qt::Key_Left: pressCard(chosenCard_ < 0 ? 2 : (chosenCard_ + 2) % 3); break;
    case Qt::Key_Right: pressCard(chosenCard_ < 0 ? 0 : (chosenCard_ + 1) % 3); break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: pressConfirm(); break;
    default: break;
    }
}

void JackPotController::pressCard(int k)
{
    if (k < 0 || k > 2 || !round_.admit(Input::JackPotCard))
        return;
    jokerPlace_ = k;
    if (runTimer_.isActive())
        return;
    view_.enableConfirm(true);
    chosenCard_ = k;
    view_.showChosen(k);
}

// "Yes!" takes a press once a card is chosen.
void JackPotController::pressConfirm()
{
    if (!round_.admit(Input::JackPotConfirm) || chosenCard_ < 0)
        return;
    const bool chosen = chosenCard_ == jokerPlace_;
    const int chosenPlace = jokerPlace_;
    jokerPlace_ = JackPotGame::reveal(jokerPlace_, round_.options().LuckJackPot, random_);
    view_.showConfirm(false);
    showCards(jokerPlace_, false);
    round_.setJackPotPhase(Phase::JackPotPaying);
    chosenCard_ = -1;
    if (chosen && jokerPlace_ == chosenPlace) {
        playCue(sound_, Cue::Yes);
        view_.showPrompt(false);
        view_.showChosen(-1);
        core::Pause::processEvents();
        core::Pause::sleep(2000);
        runTimer_.start(scaled(300));
        payFind();
    } else {
        playCue(sound_, Cue::No);
        core::Pause::processEvents();
        core::Pause::sleep(2000);
        finish();
        view_.showChosen(-1);
    }
}

void JackPotController::payFind()
{
    view_.setCardsEnabled(false);
    view_.enableConfirm(false);
    view_.showWinner();
    const int target = game_.payTarget();
    const bool atOnce = core::countsAtOnce(static_cast<long long>(target) - game_.JackpotWon);
    // A long count, or one the game's end interrupts, finishes at once.
    while (game_.payUnit(target)) {
        if (atOnce || core::terminationRequested()) {
            game_.JackpotWon = target;
            break;
        }
        view_.showWonCount(game_.JackpotWon);
        core::Pause::processEvents();
    }
    view_.showWon(game_.JackpotWon);
    const bool third = game_.FindCount == 2;
    game_.findPaid();
    view_.setCardsEnabled(true);
    if (!third) {
        dealFaceDown();
        return;
    }
    runTimer_.stop();
    view_.flash(true);
    core::Pause::processEvents();
    core::Pause::sleep(300);
    view_.flash(false);
    finish();
}

// What was not won goes back to the meter, never below 10000; the finds go
// to the credit.
void JackPotController::finish()
{
    runTimer_.stop();
    countTimer_.stop();
    round_.jackPotClosed(game_.meterAfter(), game_.JackpotWon);
    game_.JackpotWon = 0;
    closing_ = true;
    view_.closeWindow();
}

}  // namespace dealora
