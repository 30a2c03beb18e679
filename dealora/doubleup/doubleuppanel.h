#pragma once
// The additional games on the table: their two bars (Panel3 for Red-Black,
// Panel4 for Big-Small and Russian roulette), the message, the card table
// with its row and deck, the ladder with its cash-out, and the roulette
// table with the pistol and the drum. The pieces are laid out by the table;
// this panel shows them as the double-up controller asks. Big-Small deals
// into the hand: those cards are the table view's.

#include "doubleupview.h"

#include "dealora/table.h"
#include "dealora/tableview.h"

#include <array>

namespace dealora {

class DoubleUpPanel : public DoubleUpView {
public:
    DoubleUpPanel(Table& table, TableView& hand, CardNames names);

    void showGate(bool acts) override;

    void showButton(BarButton button, bool shown) override;
    void enableButton(BarButton button, bool on) override;
    void showMessage(const std::string& text) override;
    void hideMessage() override;
    void showCardTable(bool redBlack) override;
    void showRouletteTable() override;
    void setLadderFrame(int frame) override;
    void runLadder(bool run) override;
    void runCashOut(bool redBlack, bool run) override;
    void stopLadder() override;
    void putAwayPieces() override;
    void showDeckBack() override;
    void showRowBack(int place) override;
    void showRowFace(int place, core::CardCode card) override;
    void hideRowCard(int place) override;
    void showTurning(int position) override { hand_.showTurning(position); }
    void showHandBack(int position) override { hand_.showBack(position); }
    void showHandCard(int position, core::CardCode card) override;
    void setHandEnabled(bool on) override { hand_.setCardsEnabled(on); }
    void setHandCursors(bool hand) override { hand_.setCardCursors(hand); }
    void showRouletteAmount(int amount) override;
    void setPistolFrame(int frame) override;
    void spinDrum() override;
    void flashBlood(bool red) override;

    // Told after the table was shown for a new phase of the round.
    void setGateShown(std::function<void()> shown) { gateShown_ = std::move(shown); }

    // The bar's button, for the form to wire.
    core::PictureButton* button(BarButton button) const;

private:

    Table& t_;
    TableView& hand_;
    CardNames names_;
    static constexpr int BarButtonCount = 8;
    std::array<bool, BarButtonCount> enabled_{true, true, true, true, true, true, true, true};
    bool acts_ = true;
    std::function<void()> gateShown_;
};

}  // namespace dealora
