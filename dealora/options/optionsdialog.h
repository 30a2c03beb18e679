#pragma once
// TForm2: the options dialog of the video poker game. Five pages:
// "Options", "Advanced options", "View", "Statistics" and "Cards"; one
// button, Ok, which applies everything at once.
//
// It is made once at the start and lives for the whole run, so its controls
// keep their state between openings. It edits a plain Options value; the
// main form reads that value after Ok and hands it to the round. Closing the
// window any other way (Esc, the title bar) is Ok as well, so what the
// controls show is always what the table plays by.

#include "dealora/options/advancedpanel.h"
#include "dealora/options/cardspanel.h"
#include "dealora/options/options.h"
#include "dealora/options/optionspanel.h"
#include "dealora/options/statisticspanel.h"
#include "dealora/options/viewpanel.h"

#include <QDialog>
#include <functional>
#include <optional>

class QPushButton;
class QTabWidget;

namespace core {
class PictureSource;
}

namespace dealora {

class TForm2 : public QDialog {
    Q_OBJECT
public:
    // The start: the options as the store left them, the run's number and
    // the all-games credit figures.
    TForm2(const Options& start, int runNumber, int stakedAll, int takenAll, const core::PictureSource& pictures,
           QWidget* parent = nullptr);

    // The controls show these options / the options the controls show.
    void load(const Options& options);
    Options options() const;
    int screenMode() const { return view->screenMode(); }
    bool StatisticsEnabled() const { return advanced->StatisticsEnabled(); }

    // Each opening: the packs found beside the program join the list, the
    // first page shows, and the statistics page is refreshed while the
    // statistics count (otherwise it keeps the figures of its last refresh).
    void FormActivate(const QStringList& packs, const std::optional<StatisticsFigures>& figures);

    // Ok. With "Other Pack" chosen the pack of the list entry must load
    // (activatePack gets the entry and says whether it did); if it does not,
    // the internal pack is chosen again and the dialog stays open.
    void BitBtn1Click();
    void setPackActivation(std::function<bool(const QString& entry)> activate) { activatePack_ = std::move(activate); }
    // A desktop deck chosen in place of a pack, by its id; false when it
    // could not be loaded (our own pack is chosen then).
    void setDeckActivation(std::function<bool(const QString& id)> activate) { activateDeck_ = std::move(activate); }
    // True when the last closing went through Ok to the end.
    bool applied() const { return applied_; }
    // Closes without Ok: the game is ending without the player, and what
    // the player changed but never confirmed is left as it was.
    void dismiss();

    QTabWidget* TabbedNotebook1 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    OptionsPanel* general = nullptr;
    AdvancedPanel* advanced = nullptr;
    ViewPanel* view = nullptr;
    StatisticsPanel* statistics = nullptr;
    CardsPanel* cards = nullptr;

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::function<bool(const QString&)> activatePack_;
    std::function<bool(const QString&)> activateDeck_;
    bool applied_ = false;
};

}  // namespace dealora
