#pragma once
// What the round shows on the table: the credit, the bet, the meters, the
// paytable, the hand with its HOLD labels, the win caption, Deal and the
// bets, and how the controls look in the phase the round is in. The round
// controller calls it; it only shows, and keeps only what the pictures
// need (which picture each hand card has, what the gate lets act).

#include "table.h"

#include "dealora/round/roundstate.h"
#include "dealora/round/roundview.h"

#include "core/rules/cards.h"
#include "core/rules/paytables.h"

#include <QString>
#include <array>
#include <functional>

namespace dealora {

// The picture names the table shows cards by: the round's names (which
// follow the card pack in use) and the back chosen in the options.
struct CardNames {
    std::function<const core::CardPictureTable&()> table;
    std::function<int()> backIndex;

    // The picture of a card code or picture index (out of range: clamped).
    QString picture(int index) const;
    QString back() const { return picture(backIndex()); }
};

class TableView : public RoundView {
public:
    TableView(Table& table, CardNames names);

    // Where the round hands off: the Jack Pot game, the table's end.
    void setHandOffs(std::function<void()> jackPot, std::function<void()> close);

    // The table before the first round: five backs, rows 1..9, no HOLD,
    // the round's numbers, the pay hint (no credit yet), "DEAL".
    void showStart(const RoundState& s);
    // The variant's paytable captions, title and Jack Pot note.
    void showVariant(core::Variant variant);
    // Faces on the table take the names and pictures of the pack in use; a
    // card face down stays face down.
    void reloadFaces(const Hand& hand);
    // A hand card on its edge, half turned (positions 1..5).
    void showTurning(int position);
    // The pay hint's plate lies over Deal (for the tests' eyes).
    bool payHintShown() const;

    // RoundView.
    void showCredit(int credit) override;
    void showBet(int bet) override;
    void showBonusMeter(int meter, int threshold) override;
    void showJackpot(int jackpot) override;
    void showWinAmount(int amount) override;
    void showTopPrize(int amount) override;
    void showPaytableValues(const std::array<std::optional<int>, 10>& values) override;
    void showPayHint(bool shown) override;
    void setDealEnabled(bool on) override;
    void setBetsEnabled(bool on) override;
    void setDealCaption(bool drawing) override;
    void showGate(const Gate& gate) override;
    void loadPicture(int position, core::CardCode code) override;
    void showPicture(int position) override;
    void showBack(int position) override;
    void setCardCursors(bool hand) override;
    void setCardsEnabled(bool on) override;
    void showHold(int position, bool shown) override;
    void frameRow(int redRow) override;
    void setWinCaption(const std::string& caption) override;
    void showWinCaption(bool shown) override;
    void showDoubleUpPrompt(bool shown) override;
    void startJackPot() override;
    void closeTable() override;

private:
    Table& t_;
    CardNames names_;
    std::function<void()> jackPot_, close_;
    std::array<QString, 5> pictures_;
    // The hand's loaded picture is a face, not a back (reloading the faces
    // leaves a back as it is).
    std::array<bool, 5> faceLoaded_{};
    // What the round asked for (the cards' cursor, Deal and the bets
    // enabled), shown while the gate lets them act.
    bool cardHandCursor_ = false;
    bool dealShown_ = true, betsShown_ = true;
    Gate gate_;
};

}  // namespace dealora
