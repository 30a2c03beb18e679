/*
 * Opens the table to keyboard and screen reader play. stops() builds one focus stop for each card,
 * button and shown value. Each control stop asks the round's gate whether its input may act now,
 * while the value stops are only read, never reached. The event filter and pressRinged together
 * record whether the player uses the mouse or the ring. refresh() runs after each announcement and
 * moves the ring to another control when the round waits and the ringed control no longer takes a
 * press. The round's events (hand dealt, hand shown, a game or the jackpot over) are turned into
 * spoken sentences.
 */
#include "tableaccess.h"

#include "spokennames.h"
#include "table.h"
#include "tablekeys.h"

#include "dealora/round/roundcontroller.h"

#include "core/rules/cards.h"
#include "core/ui/gameview.h"

#include <QEvent>
#include <QStringList>

#include <algorithm>

namespace dealora {

namespace {

// Names the card with ace-first rank order, then reads that name as words through spokenCard.
QString spoken(core::CardCode code)
{
    return spokenCard(QString::fromStdString(core::cardName(code, core::RankOrder::AceFirst)));
}

// The spoken cards in hand order joined by commas, such as "queen of hearts, ten of diamonds".
QString handText(const Hand& hand)
{
    QStringList cards;
    for (core::CardCode c : hand)
        cards << spoken(c);
    return cards.join(QStringLiteral(", "));
}

// A caption of the table without its trailing dots: "Full House...".
QString plain(QString caption)
{
    // Chops dots and spaces from the end only: "Full House..." gives "Full House", and a caption
    // made only of dots becomes empty.
    while (caption.endsWith(u'.') || caption.endsWith(u' '))
        caption.chop(1);
    return caption;
}

}  // namespace

// The stops capture this and the table's items, so they are built after every member is set.
TableAccess::TableAccess(core::GameView& view, Table& table, const RoundController& round)
    : t_(table), round_(round), focus_(view)
{
    // The eight buttons of the two game bars, which successor tries first.
    bar_ = {t_.BtnRed, t_.BtnNo, t_.BtnBlack, t_.Btn12, t_.BtnCash, t_.BtnYes1, t_.BtnHalf1, t_.BtnCash1};
    focus_.setStops(stops());
    // The filter watches the view's viewport so that it sees clicks on the table.
    view.viewport()->installEventFilter(this);
}

// A click on the table: mouse play, the ring hides (the kit hides it).
bool TableAccess::eventFilter(QObject*, QEvent* event)
{
    // A press raised while pressRinged is working is the ring's own press, so it does not switch
    // to mouse play. The filter returns false, so the press still reaches the table.
    if (event->type() == QEvent::MouseButtonPress && !ringPressing_)
        keyboard_ = false;
    return false;
}

// In the middle of a step the ring stays where the press was, though the
// control there goes dark while the cards turn (a press on it is refused);
// once the round waits for the player it goes on from there.
void TableAccess::refresh()
{
    // In every other phase the ring and its output stay as they are.
    if (!waitsForPlayer(round_.phase()))
        return;
    QGraphicsObject* at = focus_.current();
    // The ring moves only in keyboard play; when no control is admitted, it stays where it is.
    if (keyboard_ && at && !admittedNow(at))
        if (QGraphicsObject* next = successor(at))
            focus_.focusItem(next);
    focus_.refresh();
}

bool TableAccess::pressRinged(int key, Qt::KeyboardModifiers modifiers)
{
    // The flag brackets the key press so that eventFilter can tell the ring's press from the
    // player's click.
    ringPressing_ = true;
    const bool taken = focus_.keyPress(key, modifiers);
    ringPressing_ = false;
    return taken;
}

bool TableAccess::admittedNow(const QGraphicsObject* item) const
{
    // Only the first stop for the item counts. An item with no stop is never admitted, and the
    // value stops are never admitted because they are not reachable.
    for (const core::FocusStop& s : focus_.stops())
        if (s.item == item)
            return s.reachable && item->isVisible() && (!s.admitted || s.admitted());
    return false;
}

// Where the ring goes from a control that no longer takes a press: from
// the round's controls to the bar of a game and back to Deal, else to the
// next control in Tab order.
QGraphicsObject* TableAccess::successor(const QGraphicsObject* item) const
{
    // The candidates in order are the eight bar buttons, then Insert Credit, then Deal, then every
    // stop after the given one in Tab order. With 30 stops and the item at index 4, that run is
    // indices 5..29, then 0..4, so the item itself comes last. An item with no stop starts the run
    // at index 1. Duplicates are harmless, since the first admitted candidate wins.
    std::vector<QGraphicsObject*> candidates(bar_.begin(), bar_.end());
    candidates.push_back(t_.dealx);
    candidates.push_back(t_.Deal);
    const std::vector<core::FocusStop>& all = focus_.stops();
    const auto at = std::find_if(all.begin(), all.end(), [item](const core::FocusStop& s) { return s.item == item; });
    const std::size_t from = at == all.end() ? 0 : static_cast<std::size_t>(at - all.begin());
    for (std::size_t i = 1; i <= all.size(); ++i)
        candidates.push_back(all[(from + i) % all.size()].item);
    for (QGraphicsObject* c : candidates)
        if (admittedNow(c))
            return c;
    return nullptr;
}

// Position runs from 1 to 5, such as "Card 2, ten of diamonds, held". The card counts as held only
// while the round holds it and its HOLD mark shows.
QString TableAccess::cardName(int position) const
{
    QString name = QStringLiteral("Card %1, %2").arg(position).arg(spokenCard(t_.Im[position - 1]->picture()));
    if (round_.state().Held[position - 1] && t_.lb[position - 1]->isVisible())
        name += QStringLiteral(", held");
    return name;
}

std::vector<core::FocusStop> TableAccess::stops()
{
    using core::ControlRole;
    std::vector<core::FocusStop> all;
    // A control the player clicks: admitted while it shows, takes clicks and
    // the gate lets its input act now.
    auto control = [this, &all](core::ClickableItem* item, ControlRole role, std::function<QString()> name) {
        const QString object = item->objectName();
        core::FocusStop stop;
        stop.item = item;
        stop.role = role;
        stop.name = std::move(name);
        stop.keyHint = keyOfControl(object);
        stop.admitted = [this, item, object] {
            if (!item->isVisible() || !item->isEnabled() || !item->isClickable())
                return false;
            const RoundState& s = round_.state();
            const auto input = inputOfControl(object, s.pickAwaited());
            if (!input || gate(round_.phase(), *input) != core::Verdict::Act)
                return false;
            return *input != Input::Card || s.holding();
        };
        all.push_back(std::move(stop));
    };
    auto button = [&control](core::PictureButton* item, const QString& name) {
        control(item, ControlRole::Button, [name] { return name; });
    };
    // Values are read but never reachable by Tab.
    auto value = [&all](core::TextItem* item, std::function<QString()> name) {
        core::FocusStop stop;
        stop.item = item;
        stop.role = ControlRole::Value;
        stop.name = std::move(name);
        stop.reachable = false;
        all.push_back(std::move(stop));
    };

    for (int i = 1; i <= 5; ++i)
        control(t_.Im[i - 1], ControlRole::Card, [this, i] { return cardName(i); });
    // The button is read as "Draw" while its caption is DRAW, and as "Deal" otherwise.
    control(t_.Deal, ControlRole::Button, [this] { return t_.Deal->caption() == QLatin1String("DRAW") ? QStringLiteral("Draw") : QStringLiteral("Deal"); });
    control(t_.dealx, ControlRole::Button, [] { return QStringLiteral("Insert credit"); });
    button(t_.btnbet1, QStringLiteral("Bet down"));
    button(t_.btnbet2, QStringLiteral("Bet up"));
    button(t_.btnpay, QStringLiteral("Pay 100"));
    button(t_.BtnRed, QStringLiteral("Red"));
    button(t_.BtnNo, QStringLiteral("Random colour"));
    button(t_.BtnBlack, QStringLiteral("Black"));
    button(t_.Btn12, QStringLiteral("Half"));
    button(t_.BtnCash, QStringLiteral("Take"));
    button(t_.BtnYes1, QStringLiteral("Double"));
    button(t_.BtnHalf1, QStringLiteral("Half"));
    button(t_.BtnCash1, QStringLiteral("Take"));
    button(t_.btnhelp, QStringLiteral("Help"));
    button(t_.btnabout, QStringLiteral("About"));
    button(t_.btntotal, QStringLiteral("Totals"));
    button(t_.btnoptions, QStringLiteral("Options"));
    button(t_.btnminimize, QStringLiteral("Minimize"));
    button(t_.btnexit, QStringLiteral("Exit"));
    button(t_.Imminim, QStringLiteral("Minimize"));
    button(t_.Imwind, QStringLiteral("Full screen or in window"));
    button(t_.btnClose, QStringLiteral("Close"));

    value(t_.RxLabel7, [this] { return QStringLiteral("Credit %1").arg(t_.RxLabel7->text()); });
    value(t_.RxLabel8, [this] { return QStringLiteral("Bet %1").arg(t_.RxLabel8->text()); });
    value(t_.RxLabel6, [this] { return QStringLiteral("Jackpot %1").arg(t_.RxLabel6->text()); });
    // The total is the last word of the bonus caption: with the caption "BONUS 100" and 40 on the
    // meter, this reads "Bonus 40 of 100".
    value(t_.RxLabel5, [this] {
        return QStringLiteral("Bonus %1 of %2").arg(t_.RxLabel5->text(), t_.bonusCaption->text().section(u' ', -1));
    });
    value(t_.RxLabel23, [this] { return QStringLiteral("Win %1").arg(t_.RxLabel23->text()); });
    value(t_.RxLabel25, [this] { return QStringLiteral("Top prize %1").arg(t_.RxLabel25->text()); });
    value(t_.RxLabel24, [this] { return plain(t_.RxLabel24->text()); });
    value(t_.message1, [this] { return t_.message1->text(); });
    // Each paytable row is read through its value item as "caption pays value", with the caption's
    // trailing dots removed.
    for (int i = 0; i < 10; ++i)
        value(t_.rowValue[i], [this, i] {
            return QStringLiteral("%1 pays %2").arg(plain(t_.rowCaption[i]->text()), t_.rowValue[i]->text());
        });
    return all;
}

// ---- what the screen reader is told ----------------------------------------

void TableAccess::handDealt(const Hand& hand, core::Variant, int, const HeldCards& proposed)
{
    // Held positions are numbered from 1; the Held part is left out when none are proposed.
    QStringList held;
    for (int i = 0; i < 5; ++i)
        if (proposed[i])
            held << QString::number(i + 1);
    QString text = QStringLiteral("Dealt: ") + handText(hand);
    if (!held.isEmpty())
        text += QStringLiteral(". Held: ") + held.join(QStringLiteral(", "));
    focus_.announce(text);
    refresh();
}

void TableAccess::handShown(const Hand& final, const std::string& row, int win)
{
    // Told twice for a win: the cards as they turn up, then what they won.
    if (row.empty() || win <= 0)
        focus_.announce(QStringLiteral("Drawn: %1").arg(handText(final)));
    else
        focus_.announce(QStringLiteral("%1, win %2").arg(plain(QString::fromStdString(row))).arg(win));
    refresh();
}

void TableAccess::additionalGameOver(DoubleUpGame, int paid)
{
    // Any positive payment is read as taken, and zero as a lost stake.
    focus_.announce(paid > 0 ? QStringLiteral("Taken: %1").arg(paid) : QStringLiteral("The stake is lost"));
    refresh();
}

void TableAccess::jackPotOver(int paid)
{
    // Unlike the other announcements, this one does not call refresh.
    focus_.announce(paid > 0 ? QStringLiteral("Jack Pot: %1 found").arg(paid) : QStringLiteral("Jack Pot: missed"));
}

}  // namespace dealora
