/*
 * Connects the round's notifications to the Trainer and the plate. Each RoundWatcher call returns
 * at once while the option is off; otherwise it updates the Trainer and ends in refresh(), which
 * turns the trainer's stage into the plate's two lines or a notice. Analyses come from
 * PreparedAnalysis, whose listener posts its news to this object's thread. There analysisReady()
 * either forwards paytable returns as returnReady or redraws the plate for the current variant.
 * optionsChanged() switches the trainer on and off, starts preparing the variant and shows or
 * hides the panel.
 */
#include "trainercontroller.h"

#include "core/rules/cards.h"

#include <QMetaObject>
#include <algorithm>

namespace dealora {

namespace {

const QColor Plain(0xdd, 0xe6, 0xff);
const QColor Best(0xff, 0xe2, 0x4a);
const QColor Good(0x70, 0xff, 0x80);
const QColor Bad(0xff, 0x70, 0x50);

// Indexes outside 0..2 are clamped, so any option value maps to one of the three variants.
core::Variant variantOf(int index) { return static_cast<core::Variant>(std::clamp(index, 0, 2)); }

QString credits(double value) { return QString::asprintf("%.2f", value); }

// The %+ format always prints a sign: 1.5 shows as "EV +1.50" and -0.25 as "EV -0.25".
QString ev(double value) { return QStringLiteral("EV ") + QString::asprintf("%+.2f", value); }

}  // namespace

TrainerController::TrainerController(TrainerPanel& panel, PreparedAnalysis& analysis, QObject* parent)
    : QObject(parent), panel_(panel), analysis_(analysis)
{
    // The news comes on the working thread: it is only posted to this one.
    listener_ = analysis_.addListener([this](core::Variant v, PreparedAnalysis::Stage stage) {
        // The connection is queued, so analysisReady runs on the thread this object lives in, not
        // on the thread that calls the listener.
        QMetaObject::invokeMethod(this, [this, v, stage] { analysisReady(v, stage); }, Qt::QueuedConnection);
    });
}

// The listener captures this, so it is removed before the object goes.
TrainerController::~TrainerController() { analysis_.removeListener(listener_); }

bool TrainerController::ready(int variant) const { return analysis_.analyzer(variantOf(variant)) != nullptr; }

void TrainerController::requestReturns(int variant)
{
    const core::Variant v = variantOf(variant);
    analysis_.prepare(v);
    // When the returns are not yet known, returnReady comes later from analysisReady on the
    // Returns news.
    if (const auto r = analysis_.returns(v))
        emit returnReady(static_cast<int>(v), r->table, r->freeDraw);
}

std::optional<PaytableReturns> TrainerController::paytableReturns(int variant) const
{
    return analysis_.returns(variantOf(variant));
}

void TrainerController::analysisReady(core::Variant variant, PreparedAnalysis::Stage stage)
{
    if (stage == PreparedAnalysis::Stage::Returns) {
        if (const auto r = analysis_.returns(variant))
            emit returnReady(static_cast<int>(variant), r->table, r->freeDraw);
        return;
    }
    // Other news redraws the plate only while the trainer is on and only for the variant on the
    // table, turning PREPARING into the idle tally.
    if (on_ && variant == variant_)
        refresh();
}

// ---- what the round tells ------------------------------------------------

void TrainerController::handDealt(const Hand& hand, core::Variant variant, int bet, const HeldCards& proposed)
{
    if (!on_)
        return;
    variant_ = variant;
    std::optional<HandAnalysis> analysis;
    // With no analyzer yet, the hand goes to the trainer without an analysis and stays Unjudged.
    if (const HoldAnalyzer* analyzer = analysis_.analyzer(variant))
        analysis = analyzer->analyze(hand);
    trainer_.dealt(hand, bet, std::move(analysis), holdMask(proposed));
    refresh();
}

void TrainerController::holdChanged(const HeldCards& held)
{
    if (!on_)
        return;
    trainer_.holdChanged(holdMask(held));
    refresh();
}

void TrainerController::holdPlayed(const HeldCards& held)
{
    if (!on_)
        return;
    const auto verdict = trainer_.played(holdMask(held));
    refresh();
    // Only a mistake changes the tally, so an optimal or unjudged play emits nothing.
    if (verdict && !verdict->optimal)
        emit tallyChanged(tally().mistakes, tally().cost);
}

void TrainerController::handLeft()
{
    if (!on_)
        return;
    trainer_.left();
    refresh();
}

void TrainerController::optionsChanged(const Options& options)
{
    const core::Variant variant = variantOf(options.GameVariant);
    // The old state is kept so the panel's visibility is set only when the option actually
    // changes.
    const bool was = on_;
    // A hand held while the trainer was off, or dealt in another variant,
    // is not judged.
    if (on_ && !options.Trainer)
        trainer_.forget();
    else if (on_ && variant != variant_)
        trainer_.left();
    // variant_ is overwritten only after the comparison above, which needs the old variant.
    on_ = options.Trainer;
    variant_ = variant;
    if (on_)
        analysis_.prepare(variant_);
    if (on_ != was)
        panel_.setVisible(on_);
    if (on_)
        refresh();
}

// ---- the plate ------------------------------------------------------------

QString TrainerController::cardText(core::CardCode code)
{
    if (code == core::JokerCode)
        return QStringLiteral("JKR");
    // The code is turned into its name and read back to get its rank and suit.
    const core::CardValue v = core::cardValueOfName(core::cardName(code, core::RankOrder::AceFirst));
    static const char16_t suits[] = {u'?', u'\u2665', u'\u2666', u'\u2660', u'\u2663'};
    // Only rank 10 is written with two characters; every other rank is the single letter from
    // rankLetter.
    const QString rank = v.rank == 10 ? QStringLiteral("10") : QString(QLatin1Char(core::rankLetter(v.rank)));
    // A suit outside 0..4 is clamped to an end of the table rather than read past it.
    return rank + QChar(suits[std::clamp(v.suit, 0, 4)]);
}

QString TrainerController::holdText(const DealtHand& hand, unsigned held)
{
    // Only the five position bits count: a mask with none of them set reads as NEW DEAL.
    if ((held & 31u) == 0)
        return QStringLiteral("NEW DEAL");
    QStringList cards;
    for (int i = 0; i < 5; ++i)
        if (held & (1u << i))
            cards << cardText(hand[i]);
    return cards.join(QLatin1Char(' '));
}

void TrainerController::refresh()
{
    if (!on_)
        return;
    const bool ready = analysis_.analyzer(variant_) != nullptr;
    const DealtHand& hand = trainer_.hand();
    // The best line is built at every stage, though only Holding and Judged show it. Without an
    // analysis, bestHeld and valueOf give 0.
    const TrainerPanel::Line best{QStringLiteral("BEST  ") + holdText(hand, trainer_.bestHeld()),
                                  ev(trainer_.valueOf(trainer_.bestHeld())), Best};
    switch (trainer_.stage()) {
    case Trainer::Stage::Holding: {
        // After a new deal from an empty hold, that deal's verdict replaces the YOURS line until
        // holdChanged or played clears it.
        if (const auto& redeal = trainer_.newDealVerdict()) {
            panel_.showLines(best, redeal->optimal
                                       ? TrainerPanel::Line{QStringLiteral("NEW DEAL: OPTIMAL"), QString(), Good}
                                       : TrainerPanel::Line{QStringLiteral("NEW DEAL: MISTAKE"),
                                                            QStringLiteral("COST ") + credits(redeal->cost), Bad});
            return;
        }
        const unsigned held = trainer_.held();
        const bool optimal = trainer_.optimal(held);
        panel_.showLines(best, {QStringLiteral("YOURS ") + holdText(hand, held), ev(trainer_.valueOf(held)),
                                optimal ? Good : Bad});
        return;
    }
    case Trainer::Stage::Judged: {
        // Trainer::played sets a verdict whenever it sets Judged, and dealt() clears both
        // together, so the verdict is present here.
        const Trainer::Verdict& v = *trainer_.verdict();
        panel_.showLines(best, v.optimal ? TrainerPanel::Line{QStringLiteral("OPTIMAL HOLD"), QString(), Good}
                                         : TrainerPanel::Line{QStringLiteral("MISTAKE"),
                                                              QStringLiteral("COST ") + credits(v.cost), Bad});
        return;
    }
    case Trainer::Stage::Unjudged:
        // Even with the analysis now ready, a hand dealt before it waits for the next deal.
        if (ready) {
            panel_.showNotice(QStringLiteral("TRAINER: FROM THE NEXT DEAL"), Plain);
            return;
        }
        break;
    case Trainer::Stage::Idle:
        if (ready) {
            panel_.showLines({QStringLiteral("TRAINER"), QString(), Plain},
                             {QStringLiteral("MISTAKES %1").arg(tally().mistakes),
                              QStringLiteral("COST ") + credits(tally().cost), Plain});
            return;
        }
        break;
    }
    // Reached from Unjudged or Idle while the variant's analyzer is still missing.
    panel_.showNotice(QStringLiteral("TRAINER: PREPARING..."), Plain);
}

}  // namespace dealora
