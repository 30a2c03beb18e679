#pragma once
// The strategy trainer at the table. The round tells it (as its
// RoundWatcher) of every hand, hold and option change; while the Trainer
// option is on it keeps the Trainer rules and shows on the trainer's plate:
//
//   after the first deal    BEST <cards>  EV +x.xx   (the best hold, in credits)
//                           YOURS <cards> EV +y.yy   (the hold the HOLD labels show)
//   after Deal              BEST <cards>  EV +x.xx
//                           OPTIMAL HOLD  or  MISTAKE  COST z.zz
//   after Deal with nothing held, for the new hand until a HOLD changes
//                           BEST <cards>  EV +x.xx   (of the new hand)
//                           NEW DEAL: OPTIMAL  or  NEW DEAL: MISTAKE  COST z.zz
//   otherwise               the run's mistakes and their cost
//
// Values count what the table charges (a draw costs the bet again unless
// all five are held; Deal with nothing held is a new deal). While the
// analysis of the variant is being prepared the plate says
// "TRAINER: PREPARING..." and a hand dealt meanwhile is not judged; the
// table never waits for it. With the option off the plate is hidden and no
// hand is analysed. Nothing here changes the round.
//
// For the options dialog, the return of each variant's own paytable under
// optimal play, in the table's count and in the usual count with a free
// draw: call requestReturns(variant); returnReady(variant, table, freeDraw)
// follows once they are known (at once when they already are). They are
// worked out once per program in the background, whether the Trainer is on
// or not; paytableReturns(variant) polls them.

#include "preparedanalysis.h"
#include "trainer.h"
#include "trainerpanel.h"

#include "dealora/round/roundwatcher.h"

#include <QObject>
#include <optional>

namespace dealora {

class TrainerController : public QObject, public RoundWatcher {
    Q_OBJECT
public:
    explicit TrainerController(TrainerPanel& panel, PreparedAnalysis& analysis = PreparedAnalysis::shared(),
                               QObject* parent = nullptr);
    ~TrainerController() override;

    bool on() const { return on_; }
    const Trainer& trainer() const { return trainer_; }
    // The run's mistakes and their cost in credits.
    const Trainer::Tally& tally() const { return trainer_.tally(); }
    // The analysis of this variant (0..2) is ready to judge hands.
    bool ready(int variant) const;

    void requestReturns(int variant);
    std::optional<PaytableReturns> paytableReturns(int variant) const;

    // RoundWatcher.
    void handDealt(const Hand& hand, core::Variant variant, int bet, const HeldCards& proposed) override;
    void holdChanged(const HeldCards& held) override;
    void holdPlayed(const HeldCards& held) override;
    void handLeft() override;
    void optionsChanged(const Options& options) override;

    // The short name of a card for the plate: "A♥", "10♦", "JKR".
    static QString cardText(core::CardCode code);
    // The held cards of a hand, or "NEW DEAL" when none is held.
    static QString holdText(const DealtHand& hand, unsigned held);

signals:
    void returnReady(int variant, double tableReturn, double freeDrawReturn);
    // A hand was judged a mistake: the tally changed.
    void tallyChanged(int mistakes, double cost);

private:
    void analysisReady(core::Variant variant, PreparedAnalysis::Stage stage);
    void refresh();

    TrainerPanel& panel_;
    PreparedAnalysis& analysis_;
    Trainer trainer_;
    bool on_ = false;
    core::Variant variant_ = core::Variant::JokerPoker;
    int listener_ = 0;
};

}  // namespace dealora
