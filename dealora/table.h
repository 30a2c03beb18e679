#pragma once
// The video poker table: every control of the 800 x 600 play area, laid out
// and styled. The table owns its scene; the round (TDealora) owns the
// behaviour. Every control carries its name as object name.

#include "tableparts.h"

#include "dealora/analysis/trainerpanel.h"

#include "core/ui/backgrounditem.h"
#include "core/ui/gametable.h"
#include "core/ui/ledbox.h"
#include "core/ui/panelitem.h"
#include "core/ui/shielditem.h"
#include "core/ui/tableitems.h"
#include "core/ui/windowbutton.h"

#include <array>

namespace core {
class PictureSource;
}

namespace dealora {

class Table : public core::GameTable {
public:
    static constexpr QSizeF CardSlot{117, 157};
    static constexpr QSizeF FaceSize{115, 156};
    static constexpr QSizeF BackSize{117, 157};

    explicit Table(const core::PictureSource* pictures);

    // Paytable frames: every row grey, or the given row (1..10) red.
    void frameRows(int redRow);
    bool rowFramedRed(int row) const;

    // The hand.
    std::array<core::CardItem*, 5> Im{};
    std::array<core::TextItem*, 5> lb{};

    // Paytable rows 1..10 at index 0..9: l1, l2, L3..L10 and Lv1..Lv10.
    std::array<core::TextItem*, 10> rowCaption{};
    std::array<core::TextItem*, 10> rowValue{};
    core::PanelItem* paytable = nullptr;

    // Meters and messages.
    core::TextItem* RxLabel5 = nullptr;    // bonus meter
    core::TextItem* RxLabel6 = nullptr;    // jackpot
    core::TextItem* RxLabel7 = nullptr;    // credit
    core::TextItem* RxLabel8 = nullptr;    // bet
    core::TextItem* RxLabel23 = nullptr;   // win of the round (on RdBl)
    core::TextItem* RxLabel24 = nullptr;   // win caption
    core::TextItem* RxLabel25 = nullptr;   // top prize (on the ladder)
    core::TextItem* message1 = nullptr;
    core::TextItem* bonusCaption = nullptr;
    core::MeterItem* bonusBar = nullptr;
    core::TextItem* variantCaption = nullptr;
    core::TextItem* jackpotNote = nullptr;
    TrainerPanel* trainer = nullptr;       // hidden while the trainer is off

    // Buttons.
    core::PictureButton* Deal = nullptr;
    core::PictureButton* btnbet1 = nullptr;
    core::PictureButton* btnbet2 = nullptr;
    core::PictureButton* btnpay = nullptr;
    core::PictureButton* btnoptions = nullptr;
    core::PictureButton* btntotal = nullptr;
    core::PictureButton* btnhelp = nullptr;
    core::PictureButton* btnabout = nullptr;
    core::PictureButton* btnexit = nullptr;
    core::PictureButton* btnminimize = nullptr;
    core::WindowButton* Imminim = nullptr;
    core::WindowButton* Imwind = nullptr;
    core::WindowButton* btnClose = nullptr;

    // The pay hint: a plate over Deal and arrows running to the pay button.
    core::TextItem* dealx = nullptr;
    core::FrameAnimation* payment = nullptr;

    // The cloth (drags the window).
    core::BackgroundItem* fon = nullptr;

    // The additional games' pieces; they stay hidden until a game runs.
    core::PanelItem* RdBl = nullptr;
    core::ShieldItem* Image6 = nullptr;   // 3 x 3 hot spot in RdBl's top right corner
    std::array<core::PanelItem*, 7> cr{};
    std::array<core::CardItem*, 7> crd{};
    core::PanelItem* RusRul = nullptr;
    core::FrameAnimation* pist = nullptr;
    core::PanelItem* Panel3 = nullptr;
    core::PanelItem* Panel4 = nullptr;
    core::PictureButton* BtnCash = nullptr;
    core::PictureButton* Btn12 = nullptr;
    core::PictureButton* BtnCash1 = nullptr;
    core::PictureButton* BtnHalf1 = nullptr;
    core::PictureButton* BtnYes1 = nullptr;
    core::FrameAnimation* Duble = nullptr;
    core::CardItem* cards = nullptr;       // the deck on the card table
    core::PanelItem* cards1 = nullptr;     // its shadow
    core::TextItem* Rxlabel28 = nullptr;   // "You win"
    core::PictureButton* BtnRed = nullptr;
    core::PictureButton* BtnBlack = nullptr;
    core::PictureButton* BtnNo = nullptr;
    core::FrameAnimation* CashOut = nullptr;
    core::FrameAnimation* CashOut1 = nullptr;
    core::FrameAnimation* colt = nullptr;  // the drum
    core::TextItem* RxLabel26 = nullptr;   // "You win" on the roulette table
    core::TextItem* RxLabel27 = nullptr;   // the roulette amount
    core::PanelItem* blood = nullptr;      // the red flash of a shot

private:
    void buildPaytable();
    void buildHand(const core::PictureSource* pictures);
    void buildMeters();
    void buildButtons();
    void buildDoubleUpPieces(const core::PictureSource* pictures);

    core::PanelItem* panel(const QString& name, const QRectF& rect, core::Layer layer);
    core::TextItem* label(const QString& name, const QRectF& rect, const QString& text, const QFont& font,
                          const QColor& color, Qt::Alignment alignment, core::Layer layer);
    core::TextItem* ledBox(const QString& name, const QRectF& rect, const QString& caption, qreal digitSize,
                           const QColor& digits, core::TextItem** captionItem = nullptr);
    core::PictureButton* button(const QString& name, const QRectF& rect, const QString& caption, qreal fontSize);
};

}  // namespace dealora
