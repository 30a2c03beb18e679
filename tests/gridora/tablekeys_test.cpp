// The table played from the keyboard: real key events at the real form,
// each key acting exactly where the click it stands for acts.
#include "gridora_testing.h"

#include <QHash>
#include <QTest>
#include <gtest/gtest.h>

namespace gridora::tablekeys_test {
namespace {

using testing::card;
using testing::cards;

// Three queens and a joker on the first row.
const char* const QueensGrid = "QK QH QV QB PP 3H 2H 5H 7K JK JV 3K 8H 4H KB 5B 1H 2B AH 9H 6B 7B 1K 9K 5V";

class Keys : public testing::FormTest {
protected:
    void key(int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(form->view(), static_cast<Qt::Key>(k), modifiers);
    }
    void keys(std::initializer_list<int> ks)
    {
        for (int k : ks)
            key(k);
    }
    // The cards of a redraw: the grid without the held cells.
    static std::vector<int> without(const char* grid, std::initializer_list<int> heldCells)
    {
        std::vector<int> codes = cards(grid), rest;
        for (int cell = 1; cell <= 25; ++cell)
            if (std::find(heldCells.begin(), heldCells.end(), cell) == heldCells.end())
                rest.push_back(codes[static_cast<std::size_t>(cell - 1)]);
        return rest;
    }
    // The bonus's shuffle timers fire at every turn of the loop at time
    // scale 0: the tests end the shuffle by hand.
    void endShuffle()
    {
        form->Timer2().stop();
        form->Timer3().stop();
        if (form->state().stage() == RoundStage::JokerShuffle)
            form->Timer3Timer();
        ASSERT_EQ(form->state().stage(), RoundStage::JokerPicking);
    }
};

// Credit, a line's bet, the deal, holds with the arrows, the draw, the coin
// game's hands and Take: a whole round without the mouse.
TEST_F(Keys, AWholeRoundWithDoubleUpIsPlayedByKeysAlone)
{
    // The first key only takes the start screen away, as a click on it would.
    key(Qt::Key_C);
    EXPECT_FALSE(form->startScreen().isVisible());
    EXPECT_EQ(form->state().purse.Credit, 0);

    key(Qt::Key_C);
    EXPECT_EQ(form->state().purse.Credit, 100);
    keys({Qt::Key_L, Qt::Key_BracketRight, Qt::Key_BracketRight});   // line 1, the top row: bet 2
    EXPECT_EQ(form->state().bets.bet(1), 2);
    EXPECT_EQ(form->state().TotalBet, 2);

    const char* grid = "QK 6H QH 1B QV 3H 2H 5H 7K JK JV 3K 8H 4H KB 5B 1H 2B AH 9H 6B 7B 1K 9K 5V";
    script(grid);
    key(Qt::Key_Return);
    ASSERT_EQ(form->state().stage(), RoundStage::Holding);
    // The three queens come proposed for holding. The cursor starts on the
    // first cell; the arrows wrap round the row and the column.
    const auto held = [this] {
        std::vector<int> cells;
        for (int cell = 1; cell <= 25; ++cell)
            if (form->state().grid.hold(cell))
                cells.push_back(cell);
        return cells;
    };
    ASSERT_EQ(held(), (std::vector<int>{1, 3, 5}));
    key(Qt::Key_Space);
    EXPECT_EQ(held(), (std::vector<int>{3, 5}));
    keys({Qt::Key_H, Qt::Key_Left, Qt::Key_Space});
    EXPECT_EQ(held(), (std::vector<int>{1, 3}));
    keys({Qt::Key_Space, Qt::Key_Down, Qt::Key_Right, Qt::Key_Right, Qt::Key_H});
    EXPECT_EQ(form->keys().cursorCell(), 7);
    EXPECT_EQ(held(), (std::vector<int>{1, 3, 5, 7}));
    key(Qt::Key_H);
    EXPECT_EQ(held(), (std::vector<int>{1, 3, 5}));

    script(without(grid, {1, 3, 5}));
    key(Qt::Key_Enter);
    ASSERT_EQ(form->state().stage(), RoundStage::OfferingDoubleUp);
    ASSERT_EQ(form->state().WinAmount, 10);
    const int credit = form->state().purse.Credit;

    key(Qt::Key_U);
    ASSERT_EQ(form->state().stage(), RoundStage::ChoosingHand);
    random.push(1);
    key(Qt::Key_2);   // the right hand, won
    ASSERT_EQ(form->state().WinAmount, 20);
    random.push(1);
    keys({Qt::Key_Left, Qt::Key_Return});   // the left hand, won
    ASSERT_EQ(form->state().WinAmount, 40);
    key(Qt::Key_T);
    EXPECT_EQ(form->state().stage(), RoundStage::Idle);
    EXPECT_EQ(form->state().purse.Credit, credit + 40);
    EXPECT_EQ(testing::roundFault(*form), "");
}

// A deal by hand into the cursor's cell, a card game picked by its key and
// the find-the-joker bonus played by keys.
TEST_F(Keys, DealByHandACardGameAndTheBonusArePlayedByKeys)
{
    testing::useOption(*form, &Options::AdditionalGame, BigSmallGame);
    keys({Qt::Key_Space, Qt::Key_C, Qt::Key_L, Qt::Key_BracketRight, Qt::Key_A});
    ASSERT_FALSE(form->state().DealAutomatic);
    key(Qt::Key_Return);
    ASSERT_EQ(form->state().stage(), RoundStage::DealingByHand);
    // D deals into the cursor's cell, Space too, H does not.
    const std::vector<int> codes = cards(QueensGrid);
    random.push(codes[0]);
    key(Qt::Key_D);
    EXPECT_EQ(form->state().grid.card(1), codes[0]);
    key(Qt::Key_Right);
    key(Qt::Key_H);
    EXPECT_TRUE(form->state().grid.isEmpty(2));
    for (int cell = 2; cell <= 25; ++cell) {
        random.push(codes[static_cast<std::size_t>(cell - 1)]);
        key(cell % 2 ? Qt::Key_Insert : Qt::Key_Space);
        key(Qt::Key_Right);
        if (cell % 5 == 0)
            key(Qt::Key_Down);
    }
    ASSERT_EQ(form->state().stage(), RoundStage::Holding);
    // The first row, four queens and the joker, is held; whatever else the
    // proposal holds is let go, walking the grid with the arrows.
    for (int cell = 1; cell <= 25; ++cell) {
        ASSERT_EQ(form->keys().cursorCell(), cell);
        if (form->state().grid.hold(cell) != (cell <= 5))
            key(Qt::Key_H);
        key(Qt::Key_Right);
        if (cell % 5 == 0)
            key(Qt::Key_Down);
    }
    for (int cell = 1; cell <= 25; ++cell)
        ASSERT_EQ(form->state().grid.hold(cell), cell <= 5) << "cell " << cell;
    ASSERT_EQ(form->keys().cursorCell(), 1);
    key(Qt::Key_H);
    EXPECT_FALSE(form->state().grid.hold(1));
    key(Qt::Key_H);
    EXPECT_TRUE(form->state().grid.hold(1));
    script(without(QueensGrid, {1, 2, 3, 4, 5}));
    key(Qt::Key_Return);
    ASSERT_EQ(form->state().stage(), RoundStage::DealingByHand);
    key(Qt::Key_Down);
    for (int cell = 6; cell <= 25; ++cell) {
        keys({Qt::Key_D, Qt::Key_Right});
        if (cell % 5 == 0)
            key(Qt::Key_Down);
    }
    ASSERT_EQ(form->state().stage(), RoundStage::OfferingDoubleUp);
    ASSERT_TRUE(form->state().FiveKindFlag);

    // Big-Small: the dealer's card, then a pick by its number.
    random.push(card("5H"));
    key(Qt::Key_U);
    ASSERT_EQ(form->state().stage(), RoundStage::PickingCard);
    const int win = form->state().WinAmount;
    random.push(card("KB"));
    key(Qt::Key_3);
    EXPECT_EQ(form->keys().cursorCell(), 18);
    ASSERT_EQ(form->state().WinAmount, 2 * win);
    key(Qt::Key_T);
    ASSERT_EQ(form->state().stage(), RoundStage::JokerShuffle);

    endShuffle();
    const int credit = form->state().purse.Credit;
    const int jackpot = form->state().Jackpot;
    random.push(0);   // found
    keys({Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Return});   // round the three cells to the first
    EXPECT_EQ(form->state().purse.Credit - credit, jackpot / 3);
    EXPECT_EQ(testing::roundFault(*form), "");
}

// The input of the gate a control's click is in this stage.
Input inputOf(const QString& control, RoundStage stage)
{
    static const QHash<QString, Input> named{
        {"deck", Input::Deck},        {"BtnBet", Input::Bets},        {"BtnBet2", Input::Bets},
        {"d1", Input::Bets},          {"BtnKred", Input::Credit},     {"CB1", Input::DealChoice},
        {"CB3", Input::OrderChoice},  {"ButDubl", Input::DoubleUp},   {"ButTake", Input::Take},
        {"HandLK", Input::Hand},      {"BtnTotal", Input::Windows},   {"BtnOptio", Input::Options},
        {"tarvel", Input::Windows},   {"BtnExit", Input::Exit},       {"imwind", Input::WindowButtons}};
    if (auto it = named.find(control); it != named.end())
        return *it;
    if (stage == RoundStage::PickingCard)
        return Input::CardPick;
    return stage == RoundStage::JokerPicking ? Input::JokerPick : Input::Cell;
}

// Where the game stands before the key or the click.
enum class Position { Idle, Holding, DealingByHand, OfferingDoubleUp, ChoosingHand, PickingCard, JokerPicking };

// What a key or a click may have changed.
struct Seen {
    int credit, totalBet, phase, win;
    RoundStage stage;
    std::array<bool, 25> holds;
    std::array<int, 25> cells;
    bool automatic, inOrder;
    qsizetype windows, questions;
    int screenMode;
    bool operator==(const Seen&) const = default;
};

class EachKey : public Keys {
protected:
    void reach(Position p)
    {
        random = core::ScriptedRandom();
        SetUp();
        key(Qt::Key_Shift);   // the start screen goes
        credit(1);
        click(QStringLiteral("BtnBet"));
        switch (p) {
        case Position::Idle: break;
        case Position::Holding:
            script(testing::NothingGrid);
            click(QStringLiteral("deck"));
            break;
        case Position::DealingByHand:
            click(QStringLiteral("CB2"));
            click(QStringLiteral("deck"));
            break;
        case Position::OfferingDoubleUp:
        case Position::ChoosingHand:
        case Position::PickingCard:
            testing::useOption(*form, &Options::AdditionalGame, p == Position::PickingCard ? RedBlackGame : CoinGame);
            click(QStringLiteral("BtnBet2"));
            click(QStringLiteral("d1"));
            script("QK 6H QH 1B QV 3H 2H 5H 7K JK JV 3K 8H 4H KB 5B 1H 2B AH 9H 6B 7B 1K 9K 5V");
            click(QStringLiteral("deck"));   // the three queens come held
            click(QStringLiteral("deck"));
            if (p != Position::OfferingDoubleUp) {
                random.push(card("5H"));
                click(QStringLiteral("ButDubl"));
            }
            break;
        case Position::JokerPicking:
            testing::useOption(*form, &Options::AdditionalGame, NoGame);
            click(QStringLiteral("royal"));
            endShuffle();
            break;
        }
        static const RoundStage stages[] = {RoundStage::Idle,         RoundStage::Holding,
                                            RoundStage::DealingByHand, RoundStage::OfferingDoubleUp,
                                            RoundStage::ChoosingHand, RoundStage::PickingCard,
                                            RoundStage::JokerPicking};
        ASSERT_EQ(form->state().stage(), stages[static_cast<int>(p)]);
        random.pushAll({1, card("KB"), 0, 1});
        asker.shown.clear();
        asker.questions.clear();
        asker.answer = false;
    }
    Seen seen()
    {
        const RoundController& r = form->state();
        return {r.purse.Credit, r.TotalBet,        r.RoundPhase, r.WinAmount,   r.stage(), r.grid.HoldMark,
                r.grid.GridCards, r.DealAutomatic, r.DealInOrder, asker.shown.size(), asker.questions.size(),
                form->screenController().ScreenMode};
    }
};

// Each key of the table in each stage: it changes what the click of its
// control changes, and nothing where the click does nothing.
TEST_F(EachKey, DoesWhatTheClickOfItsControlDoesInEveryStage)
{
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        const char* control;   // the click the key stands for ("" for a pick: see below)
        Qt::MouseButton button = Qt::LeftButton;
    };
    const Case cases[] = {
        {Qt::Key_Return, {}, "deck"},          {Qt::Key_Space, {}, "i1"},
        {Qt::Key_H, {}, "i1"},                 {Qt::Key_D, {}, "i1"},
        {Qt::Key_Plus, {}, "BtnBet"},          {Qt::Key_Minus, {}, "BtnBet2"},
        {Qt::Key_PageUp, {}, "BtnBet", Qt::RightButton},
        {Qt::Key_BracketRight, {}, "d1"},      {Qt::Key_BracketLeft, {}, "d1", Qt::RightButton},
        {Qt::Key_C, {}, "BtnKred"},            {Qt::Key_C, Qt::ShiftModifier, "BtnKred", Qt::RightButton},
        {Qt::Key_A, {}, "CB1"},                {Qt::Key_R, {}, "CB3"},
        {Qt::Key_U, {}, "ButDubl"},            {Qt::Key_T, {}, "ButTake"},
        {Qt::Key_1, {}, ""},                   {Qt::Key_T, Qt::ControlModifier, "BtnTotal"},
        {Qt::Key_O, Qt::ControlModifier, "BtnOptio"}, {Qt::Key_A, Qt::ControlModifier, "tarvel"},
        {Qt::Key_Q, Qt::ControlModifier, "BtnExit"},  {Qt::Key_F11, {}, "imwind"},
    };
    const Position positions[] = {Position::Idle,         Position::Holding,     Position::DealingByHand,
                                  Position::OfferingDoubleUp, Position::ChoosingHand, Position::PickingCard,
                                  Position::JokerPicking};
    for (Position p : positions) {
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << "position " << static_cast<int>(p) << ", key "
                                              << QKeySequence(c.key | c.modifiers).toString().toStdString());
            reach(p);
            const RoundStage stage = form->state().stage();
            // 1 picks the first choice where a pick waits; elsewhere it is no key.
            QString control = QString::fromLatin1(c.control);
            if (control.isEmpty())
                control = stage == RoundStage::ChoosingHand ? QStringLiteral("HandLK")
                          : stage == RoundStage::PickingCard ? QStringLiteral("i16")
                          : stage == RoundStage::JokerPicking ? QStringLiteral("i12")
                                                              : QString();
            // H holds only, D deals only; Space and Enter pick where a pick waits.
            if ((c.key == Qt::Key_H && stage != RoundStage::Holding) ||
                (c.key == Qt::Key_D && stage != RoundStage::DealingByHand))
                control.clear();
            if (c.key == Qt::Key_Return && !control.isEmpty() && stage == RoundStage::ChoosingHand)
                control = QStringLiteral("HandLK");
            if ((c.key == Qt::Key_Return || c.key == Qt::Key_Space) && stage == RoundStage::PickingCard)
                control = QStringLiteral("i16");
            if ((c.key == Qt::Key_Return || c.key == Qt::Key_Space) && stage == RoundStage::JokerPicking)
                control = QStringLiteral("i12");
            if (c.key == Qt::Key_Space && stage == RoundStage::ChoosingHand)
                control = QStringLiteral("HandLK");
            const Seen before = seen();
            key(c.key, c.modifiers);
            const Seen byKey = seen();
            reach(p);
            ASSERT_EQ(seen(), before);
            if (!control.isEmpty())
                pressWhereShown(control, c.button);
            const Seen byClick = seen();
            EXPECT_TRUE(byKey == byClick) << "the key and the click of " << control.toStdString() << " differ";
            // ... and a key that acted went through an open gate.
            if (!(byKey == before)) {
                EXPECT_NE(admit(stage, inputOf(control, stage)), Verdict::Refuse) << control.toStdString();
            }
        }
    }
}

}  // namespace
}  // namespace gridora::tablekeys_test
