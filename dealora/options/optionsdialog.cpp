/*
 * Assembles the options dialog from five page widgets and moves a whole Options value through
 * them: load hands it to every page and options() collects it back. FormActivate prepares each
 * opening. BitBtn1Click is the only path that closes with applied_ true, and reject routes Esc and
 * the close button into it. Loading a pack or a deck is delegated to callbacks that the owner
 * sets.
 */
#include "optionsdialog.h"

#include "core/platform/svgdeck.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace dealora {

TForm2::TForm2(const Options& start, int runNumber, int stakedAll, int takenAll, const core::PictureSource& pictures,
               QWidget* parent)
    : QDialog(parent, Qt::Dialog)
{
    setObjectName(QStringLiteral("TForm2"));
    setWindowTitle(QStringLiteral("Options"));
    setModal(true);
    setStyleSheet(QStringLiteral(
        "TForm2 { background: #f4ecd6; }"
        "QTabWidget::pane { border: 1px solid #8a6a3a; background: #fbf6e6; }"
        "QTabBar::tab { background: #e3d3ad; border: 1px solid #8a6a3a; padding: 4px 12px; margin-right: 1px; }"
        "QTabBar::tab:selected { background: #fbf6e6; font-weight: bold; }"
        "QGroupBox { border: 1px solid #b89a66; border-radius: 4px; margin-top: 10px; padding-top: 4px; }"
        "QGroupBox::title { subcontrol-origin: margin; left: 8px; color: #6a1010; font-weight: bold; }"));

    TabbedNotebook1 = new QTabWidget(this);
    TabbedNotebook1->setObjectName(QStringLiteral("TabbedNotebook1"));
    // The pages are made without a parent; addTab reparents them to the tab widget, which then
    // deletes them.
    general = new OptionsPanel(pictures);
    advanced = new AdvancedPanel;
    view = new ViewPanel;
    statistics = new StatisticsPanel;
    cards = new CardsPanel(pictures);
    TabbedNotebook1->addTab(general, QStringLiteral("Options"));
    TabbedNotebook1->addTab(advanced, QStringLiteral("Advanced options"));
    TabbedNotebook1->addTab(view, QStringLiteral("View"));
    TabbedNotebook1->addTab(statistics, QStringLiteral("Statistics"));
    TabbedNotebook1->addTab(cards, QStringLiteral("Cards"));

    BitBtn1 = new QPushButton(QStringLiteral("Ok"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setDefault(true);
    BitBtn1->setMinimumWidth(96);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    // Keeps the statistics page on the variant that the general page shows as the player changes
    // it.
    connect(general, &OptionsPanel::variantChanged, statistics, &StatisticsPanel::showVariant);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BitBtn1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TabbedNotebook1, 1);
    layout->addLayout(buttons);
    resize(640, 500);

    // The controls are filled before showStart, so the statistics page already has its options and
    // variant when the start figures arrive.
    load(start);
    statistics->showStart(runNumber, stakedAll, takenAll);
}

void TForm2::load(const Options& o)
{
    general->load(o);
    advanced->load(o);
    view->load(o);
    statistics->load(o);
    cards->load(o);
    // Done last, after every page has loaded, so the statistics page shows the variant the general
    // page now holds.
    statistics->showVariant(general->GameVariant());
}

Options TForm2::options() const
{
    // Starts from the defaults of Options; each page overwrites its own fields, and any field no
    // page writes keeps its default.
    Options o;
    general->store(o);
    advanced->store(o);
    view->store(o);
    statistics->store(o);
    cards->store(o);
    return o;
}

void TForm2::FormActivate(const QStringList& packs, const std::optional<StatisticsFigures>& figures)
{
    // Cleared at each opening, so applied() reports only how this opening closed.
    applied_ = false;
    cards->addPacks(packs);
    cards->addDecks(core::SvgDeck::find());
    TabbedNotebook1->setCurrentIndex(0);
    // Figures are skipped while any luck slider is away from 0, so the page keeps the figures of
    // its last refresh.
    if (figures && StatisticsEnabled())
        statistics->refresh(*figures);
}

void TForm2::BitBtn1Click()
{
    // Three cases: a desktop deck (an entry with an id), a pack (an entry without one), or the
    // internal pack, which needs no check. A missing callback counts as a failure: the internal
    // pack is selected, the dialog stays open and applied_ stays false.
    if (cards->otherPack() && !cards->shownDeck().isEmpty()) {
        if (!activateDeck_ || !activateDeck_(cards->shownDeck())) {
            cards->selectInternalPack();
            return;
        }
    } else if (cards->otherPack()) {
        const QString entry = cards->ComboBox2->currentText();
        if (entry.isEmpty() || !activatePack_ || !activatePack_(entry)) {
            cards->selectInternalPack();
            return;
        }
    }
    // Runs only the first time; afterwards luckHidden() is true and the box itself is hidden.
    if (advanced->CheckBox2->isChecked() && !advanced->luckHidden())
        advanced->hideLuckForRun();
    applied_ = true;
    accept();
}

// Esc and the title bar's close go through Ok too.
void TForm2::reject() { BitBtn1Click(); }

// done() bypasses the overridden reject, so the Ok path with its pack loading and luck hiding does
// not run.
void TForm2::dismiss()
{
    applied_ = false;
    done(QDialog::Rejected);
}

void TForm2::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // In the middle of the table's window.
    if (QWidget* table = parentWidget()) {
        const QPoint centre = table->mapToGlobal(table->rect().center());
        move(centre.x() - width() / 2, centre.y() - height() / 2);
    }
}

}  // namespace dealora
