// The monkey: random clicks, keys and clicks in the middle of pauses on the
// real main form, checked after every action. MONKEY_SEED picks the run,
// MONKEY_ACTIONS its length.
#include "gridora_testing.h"

#include "core/ui/gameview.h"

#include <QKeyEvent>
#include <QCoreApplication>
#include <gtest/gtest.h>
#include <random>

namespace gridora {
namespace {

int envInt(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

class Monkey {
public:
    explicit Monkey(unsigned seed) : pick_(seed), cards_({}, seed)
    {
        names_ << "deck" << "BtnBet" << "BtnBet2" << "BtnKred" << "CB1" << "CB2" << "CB3" << "CB4" << "gamehint"
               << "royal" << "imwind" << "BtnOptio" << "BtnTotal" << "BtnHelp" << "tarvel" << "ButTake" << "ButDubl"
               << "BtnExit" << "clos" << "HandRK" << "HandLK";
        for (int k = 1; k <= 25; ++k)
            names_ << QStringLiteral("i%1").arg(k) << QStringLiteral("l%1").arg(k);
        for (int k = 1; k <= 24; ++k)
            names_ << QStringLiteral("d%1").arg(k);
        newForm();
    }

    // One action; an empty string when everything still holds.
    std::string step()
    {
        const int roll = below(100);
        if (roll < 3)
            pressKey();
        else if (roll < 8)
            form_->cellMouseMove(1 + below(25));
        else if (roll < 14)
            QCoreApplication::processEvents();   // the bonus's shuffle timers run
        else if (roll < 15)
            form_->PictureShow = !form_->PictureShow;
        else if (roll < 30)
            playOn();
        else
            clickSomething();
        noteReached();
        return checkAfter();
    }

    // A round can still be played: buy credit, bet, deal, draw.
    std::string playOneRound()
    {
        form_->setPauseFunction([](int) { core::Pause::processEvents(); });
        settle();
        if (form_->round().stage() != RoundStage::Idle && form_->round().stage() != RoundStage::Holding)
            return "the game rests in stage " + std::to_string(static_cast<int>(form_->round().stage()));
        if (form_->PlayerDealActive)
            return "a deal by hand still waits";
        click(QStringLiteral("BtnKred"), Qt::RightButton);
        if (form_->TotalBet == 0)
            click(QStringLiteral("BtnBet"));
        if (!form_->round().DealAutomatic)
            click(QStringLiteral("CB1"));
        const int before = form_->RoundPhase;
        click(QStringLiteral("deck"));
        if (before == 0 && form_->RoundPhase != 1)
            return "the deal did not start";
        if (form_->RoundPhase == 1)
            click(QStringLiteral("deck"));
        if (form_->round().stage() == RoundStage::OfferingDoubleUp)
            click(QStringLiteral("ButTake"));
        settle();
        if (form_->RoundPhase != 0)
            return "the draw did not complete";
        return checkAfter();
    }

private:
    // A nudge toward a round with a win: credit, a bet, the deck, now and
    // then the showcase (a "5 of a kind" that starts the bonus).
    void playOn()
    {
        if (form_->TotalBet == 0)
            click(QStringLiteral("BtnBet"));
        else if (form_->Credit < form_->TotalBet)
            click(QStringLiteral("BtnKred"), Qt::RightButton);
        else
            click(below(12) == 0 ? QStringLiteral("royal") : QStringLiteral("deck"));
    }

    // Plays whatever game or bonus the monkey left waiting to its end.
    void settle()
    {
        for (int i = 0; i < 500; ++i) {
            switch (form_->round().stage()) {
            case RoundStage::PickingCard: click(QStringLiteral("i16")); break;
            case RoundStage::ChoosingHand:
            case RoundStage::OfferingDoubleUp:
            case RoundStage::TopPrize: click(QStringLiteral("ButTake")); break;
            case RoundStage::JokerShuffle: QCoreApplication::processEvents(); break;
            case RoundStage::JokerPicking: click(QStringLiteral("i12")); break;
            case RoundStage::DealingByHand:
                for (int cell = 1; cell <= 25; ++cell)
                    if (form_->grid.marker(cell) == 0) {
                        click(QStringLiteral("i%1").arg(cell));
                        break;
                    }
                break;
            default: return;
            }
        }
    }

    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(pick_); }

    void newForm()
    {
        form_.reset();
        form_ = std::make_unique<TGridora>(cards_, std::make_shared<core::RecordingSoundBackend>(),
                                           ScreenMetrics{1024, 768, 32});
        // Every press of Double Up draws its game: the monkey meets them all.
        form_->AdditionalGame = RandomGame;
        form_->setPauseFunction([this](int) {
            // Now and then a click lands in the middle of a step, never two deep.
            if (!inPause_ && below(100) < 20) {
                inPause_ = true;
                clickSomething();
                if (form_->Credit < 0 || form_->Credit != form_->round().ledger.expectedCredit())
                    pauseFault_ = "money broken inside a step";
                inPause_ = false;
            }
            core::Pause::processEvents();
        });
    }

    void click(const QString& name, Qt::MouseButton b = Qt::LeftButton)
    {
        if (auto* item = core::findItem<core::ClickableItem>(form_->scene(), name))
            item->click(b);
    }

    void clickSomething()
    {
        // Where a game waits for the player, the monkey mostly plays it.
        static const QStringList offer{"ButDubl", "ButTake"}, coin{"HandRK", "HandLK", "ButTake"},
            picks{"i16", "l17", "i18", "i19", "l20"}, joker{"i12", "l13", "i14"};
        const QStringList* focus = nullptr;
        switch (form_->round().stage()) {
        case RoundStage::OfferingDoubleUp: focus = &offer; break;
        case RoundStage::ChoosingHand: focus = &coin; break;
        case RoundStage::PickingCard: focus = &picks; break;
        case RoundStage::JokerPicking: focus = &joker; break;
        default: break;
        }
        if (focus && below(100) < 60) {
            click((*focus)[below(focus->size())]);
            return;
        }
        QString name = names_[below(names_.size())];
        // The showcase pays every line free: keep it rare so the credit stays
        // in reach of the rounds.
        if (name == QLatin1String("royal") && below(4) != 0)
            name = QStringLiteral("deck");
        click(name, below(3) == 0 ? Qt::RightButton : Qt::LeftButton);
    }

    void pressKey()
    {
        static const int keys[] = {Qt::Key_Space, Qt::Key_Return, Qt::Key_Escape, Qt::Key_F1, Qt::Key_1, Qt::Key_Plus};
        QKeyEvent press(QEvent::KeyPress, keys[below(6)], Qt::NoModifier);
        QCoreApplication::sendEvent(form_->view(), &press);
    }

    void noteReached()
    {
        if (!form_ || form_->creditAtClose())
            return;
        RoundController& round = form_->round();
        switch (round.stage()) {
        case RoundStage::ChoosingHand: reached.coin = true; break;
        case RoundStage::PickingCard:
            (round.RankPickPending ? reached.bigSmall : reached.redBlack) = true;
            break;
        case RoundStage::JokerPicking: reached.jokerPick = true; break;
        default: break;
        }
    }

    std::string checkAfter()
    {
        if (!pauseFault_.empty())
            return pauseFault_;
        if (form_->creditAtClose()) {
            // The game closed: what it closed with is the whole credit.
            if (*form_->creditAtClose() != form_->Credit || form_->Credit != form_->round().ledger.expectedCredit())
                return "closed with " + std::to_string(*form_->creditAtClose()) + " of " +
                       std::to_string(form_->Credit);
            ++closes;
            newForm();
            return {};
        }
        return testing::roundFault(*form_);
    }

    std::mt19937 pick_;
    core::ScriptedRandom cards_;
    QStringList names_;
    std::unique_ptr<TGridora> form_;
    bool inPause_ = false;
    std::string pauseFault_;

public:
    int closes = 0;
    struct Reached {
        bool coin = false, bigSmall = false, redBlack = false, jokerPick = false;
    } reached;
};

TEST(Monkey, RandomInputNeverBreaksTheRound)
{
    const unsigned seed = static_cast<unsigned>(envInt("MONKEY_SEED", 20240611));
    const int actions = envInt("MONKEY_ACTIONS", 3000);
    Monkey monkey(seed);
    for (int i = 0; i < actions; ++i) {
        const std::string fault = monkey.step();
        ASSERT_EQ(fault, "") << "seed " << seed << ", action " << i;
    }
    EXPECT_EQ(monkey.playOneRound(), "") << "seed " << seed;
    // The run met every additional game and the bonus.
    EXPECT_TRUE(monkey.reached.coin);
    EXPECT_TRUE(monkey.reached.bigSmall);
    EXPECT_TRUE(monkey.reached.redBlack);
    EXPECT_TRUE(monkey.reached.jokerPick);
}

}  // namespace
}  // namespace gridora
