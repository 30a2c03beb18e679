#pragma once
// The controls of the twelve-lines table, laid out on the 800 x 600 scene
// the table owns. Every control carries its game name as its object name
// (i1..i25, d1..d24, LabelKred, ...), so tests and accessibility tools find
// it by that name. The table only builds and holds the controls; TGridora
// plays on them.

#include "core/ui/backgrounditem.h"
#include "core/ui/gametable.h"
#include "core/ui/ledbox.h"
#include "core/ui/panelitem.h"
#include "core/ui/shielditem.h"
#include "core/ui/tableitems.h"
#include "core/ui/windowbutton.h"
#include "doubleup/pyramidview.h"
#include "rulespanel.h"
#include "tablecontrols.h"

#include <array>

namespace core {
class PictureSource;
}

namespace gridora {

// The background that reports the mouse moving over the bare table.
using core::BackgroundItem;

class GridoraTable : public core::GameTable {
public:
    explicit GridoraTable(const core::PictureSource* pictures);

    BackgroundItem* Image1 = nullptr;
    std::array<core::CardItem*, 25> cellImage{};    // i1..i25
    std::array<core::TextItem*, 25> holdLabel{};    // l1..l25
    std::array<core::LineMarker*, 12> lineMarker{}; // line1..line12
    std::array<core::TextItem*, 24> lineLabel{};    // d1..d24
    std::array<core::TextItem*, 12> be{}, han{}, odd{};
    std::array<core::TextItem*, 12> lineNumber{};   // PxLabel0, RxLabel1..RxLabel11
    std::array<core::TextItem*, 4> tableHead{};     // RxLabel12, RxLabel13, RxLabel26, RxLabel27
    core::TextItem* res = nullptr;
    core::TextItem* resul = nullptr;

    core::LedNumber* LabelKred = nullptr;
    core::LedNumber* LabelBet = nullptr;
    core::PictureButton* BtnKred = nullptr;
    core::PictureButton* BtnBet = nullptr;
    core::PictureButton* BtnBet2 = nullptr;

    core::CardItem* deck = nullptr;
    core::TextItem* labelDeal = nullptr;
    core::ShieldItem* Imblock = nullptr;
    std::array<CheckBoxItem*, 4> CB{};   // CB1..CB4

    core::TextItem* RxLabel16 = nullptr;   // "Jacks or Better"
    core::TextItem* RxLabel15 = nullptr;   // "4 of a kind"
    core::TextItem* RxLabel17 = nullptr;   // "5 of a kind"
    core::TextItem* bonusJB = nullptr;
    core::TextItem* bonusK = nullptr;
    core::MeterItem* RzMeter1 = nullptr;
    core::MeterItem* RzMeter2 = nullptr;
    BonusBadge* bonusa = nullptr;
    core::TextItem* RxLabel20 = nullptr;   // the jackpot

    RulesPanel* gamehint = nullptr;
    core::ShieldItem* royal = nullptr;
    core::WindowButton* imwind = nullptr;
    core::WindowButton* Image2 = nullptr;
    core::WindowButton* clos = nullptr;
    core::PictureButton* tarvel = nullptr;
    core::PictureButton* BtnOptio = nullptr;
    core::PictureButton* BtnTotal = nullptr;
    core::PictureButton* BtnHelp = nullptr;
    core::PictureButton* BtnExit = nullptr;

    // The double-up panel, the pieces of the additional games, the picture
    // show and the jackpot indicator; hidden or empty until they are played.
    core::PanelItem* Panel2 = nullptr;
    core::PictureButton* ButDubl = nullptr;
    core::PictureButton* ButTake = nullptr;
    core::ShieldItem* imDublBlock = nullptr;
    core::CardItem* gerl = nullptr;
    core::CardItem* HandRK = nullptr;
    core::CardItem* HandLK = nullptr;
    PyramidView* Piramid = nullptr;
    core::CardItem* jpota = nullptr;
    core::TextItem* Label18 = nullptr;
    core::TextItem* Label19 = nullptr;
    core::TextItem* Label20 = nullptr;

    // A line's row of the results table: its hand and its win, lit when it wins.
    void showLineResult(int line, const QString& caption, int win);

    core::CardItem* cell(int k) const { return cellImage[k - 1]; }
    core::TextItem* hold(int k) const { return holdLabel[k - 1]; }
    core::LineMarker* marker(int line) const { return lineMarker[line - 1]; }
    core::TextItem* d(int k) const { return lineLabel[k - 1]; }

private:
    void buildGrid(const core::PictureSource* pictures);
    void buildLineLabels();
    void buildResults();
    void buildLeftColumn(const core::PictureSource* pictures);
    void buildRightColumn();
    void buildLaterPieces(const core::PictureSource* pictures);
};

// A bonus caption: black on its gold plaque, or yellow on red while its
// bonus is being paid.
void lightBonusCaption(core::TextItem* caption, bool lit);

// Colours the game switches between.
namespace colors {
inline const QColor Lime{0x00, 0xff, 0x00};
inline const QColor Green{0x00, 0x80, 0x00};
inline const QColor Red{0xff, 0x00, 0x00};
inline const QColor Grey{0x80, 0x80, 0x80};
inline const QColor Yellow{0xff, 0xff, 0x00};
inline const QColor Black{0x00, 0x00, 0x00};
}  // namespace colors

}  // namespace gridora
