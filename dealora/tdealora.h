#pragma once
// The main form of the video poker game: the table and the round.
//
// A round: Deal charges the bet and deals five cards, the program proposes a
// hold, the player changes it and presses Deal again to replace the other
// cards; the final hand is paid by the paytable row it frames in red. A
// high pair that does not pay feeds the bonus meter of the current
// threshold. FinishRound turns the cards face down and resets the table.
//
// The round itself, its decisions and the gate every input passes, is the
// RoundController; what it shows goes to the table view (the table's
// numbers, buttons and hand) and to the additional games' panel. This form
// builds them, wires the table's input to the round, and runs the windows.

#include "dealora/analysis/trainercontroller.h"
#include "dealora/history/historycontroller.h"
#include "dealora/doubleup/doubleuppanel.h"
#include "dealora/jackpot/jackpotcontroller.h"
#include "dealora/jackpot/jackpotwindow.h"
#include "dealora/lifecycle/questionview.h"
#include "dealora/lifecycle/splashpanel.h"
#include "dealora/options/optionsdialog.h"
#include "dealora/options/packcontroller.h"
#include "dealora/persist/storedstate.h"
#include "dealora/runlog/runlogwindow.h"
#include "dealora/totals/aboutwindow.h"
#include "dealora/totals/totalswindow.h"
#include "dealora/round/roundcontroller.h"
#include "dealora/round/roundstate.h"
#include "table.h"
#include "tableaccess.h"
#include "tableview.h"
#include "tablelayout.h"

#include "core/rules/cards.h"
#include "core/platform/cardpack.h"
#include "core/platform/picturesource.h"
#include "core/rules/random.h"
#include "core/ui/screen.h"
#include "core/platform/sound.h"
#include "core/ui/gameview.h"
#include "core/session/session.h"
#include "core/ui/helpwindow.h"

#include <QGraphicsScene>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>

namespace dealora {

using ScreenMetrics = core::ScreenMetrics;

class TDealora : public QWidget {
    Q_OBJECT
public:
    // The run's history (its rounds, its file, its window).
    HistoryController& history() { return *history_; }
    TDealora(core::Random& random, std::shared_ptr<core::SoundBackend> sound,
             std::optional<ScreenMetrics> metrics = std::nullopt, QWidget* parent = nullptr);
    ~TDealora() override;

    QGraphicsScene* scene() { return &table_->scene; }
    core::GameView* view() { return view_; }
    // The keyboard focus on the table and what a screen reader reads of it.
    core::TableFocus& focus() { return access_->focus(); }
    Table& table() { return *table_; }
    template <class T = QGraphicsObject>
    T* control(const QString& name)
    {
        return core::findItem<T>(&table_->scene, name);
    }
    core::ScreenController& screenControl() { return screen_; }
    core::SoundPlayer& sound() { return sound_; }
    const RoundState& state() const { return round_.state(); }
    const Options& options() const { return round_.options(); }
    RoundController& round() { return round_; }
    // The strategy trainer (its plate shows while the Trainer option is on).
    TrainerController& trainer() { return *trainer_; }
    const core::CardPictureTable& pictureNames() const { return round_.pictureNames(); }
    // The card pictures of the table: ours, or a card pack's faces.
    const core::PackPictures& cardPictures() const { return cardPictures_; }

    // Handlers of the table's controls.
    void DealClick();
    void btnbet1Click();
    void btnbet2Click();
    void btnpayClick();
    void ImClick(int position);   // 1..5
    void DealShowcase();
    void FinishRound();

    // Leaving: the exit button, the close button, or Ctrl+C and kill, which
    // end the running step and close without asking anything.
    using ExitKind = RoundController::ExitKind;
    void requestExit(ExitKind kind);

    // Values the options dialog and the stored state feed in.
    void setGameVariant(int variant);   // 0 Joker Poker, 1 Jack or Better, 2 Deuces Wild
    void setLuckDeal(int luck);         // -100..100
    void setDoubleUpChoice(DoubleUpChoice choice);
    void setOptions(const Options& options);
    void setCredit(int credit);
    void setBonusSlots(const std::array<int, 4>& meters);
    void setJackpot(int jackpot);

    // The Jack Pot window, created once and shown at every Jack Pot game.
    TAboutBox4& jackPotWindow() { return *jackPot_; }
    // The windows of the menu and the run log, created once for the run.
    TForm4& totalsWindow() { return *totals_; }
    Tabout& aboutWindow() { return *about_; }
    TForm6& logWindow() { return *log_; }
    TForm2& optionsWindow() { return *options_; }
    // The windows' fade, switched by "Animate forms effect".
    core::WindowFade& windowFade() { return session_.fade(); }

    // Questions, modal windows and the restart go through this asker (the
    // game's message boxes, or the one replaceAsker() put in, unless
    // replaced here).
    void setDesktop(core::Asker& asker) { session_.setAsker(&asker); }
    core::Asker& desktop() { return session_.asker(); }

    // What the store held when the table was created.
    const StartValues& storedAtStart() const { return stored_; }

    // Start-up and keys.
    bool splashShown() const;
    void hideSplash();
    bool clockShown() const { return session_.clockShown(); }
    // The help document: beside the program, else where the game is
    // installed (the path beside the program when neither has it).
    static QString helpPath() { return core::Session::helpDocument(QStringLiteral("dealora")); }
    // Shows the help document at `path` (a page anchor may follow a "#") in
    // the help window, or says that it is missing.
    void openHelp(const QString& path) { session_.openHelp(path); }
    // The game's help window, made at the first help.
    core::HelpWindow* helpWindow() const { return session_.helpWindow(); }

    // Handlers of the menu.
    void btnoptionsClick();
    void btntotalClick();
    void btnaboutClick();
    void btnhelpClick();
    // "see the log file" of the options.
    void showLogWindow();

    // The play-time limit: the table closes itself after this many minutes
    // (0 never; nothing stops the timer).
    void setPlayTimeLimit(int minutes);
    QTimer& playTimer() { return Timer2; }
    void Timer2Timer();

    // Handler of the additional games' bars.
    void barClick(BarButton button);

    bool payHintShown() const;
    bool isHeld(int position) const;   // 1..5: its HOLD label shows

signals:
    // FinishRound after a hand that opens the Jack Pot game.
    void jackPotDue();

protected:
    // The Jack Pot game after a five of a kind or a royal flush.
    virtual void openJackPot();
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void connectControls();
    bool tableKey(const QKeyEvent& key);
    void readStoredState();
    void closingSteps();
    void saveStoredState(bool ask);
    void wireSession();
    void closeWindowsOnSignal();
    bool ask(Question question) { return session_.asker().ask(dealora::question(question)); }
    void tell(Notice notice);
    void openHelp();
    void restoreScreenMode();
    void applyOptions();
    std::optional<StatisticsFigures> statisticsFigures() const;
    void showTrainerTally();
    void showHistory();
    void restoreDeck();
    CardNames cardNames();

    core::SoundPlayer sound_;
    core::GameView* view_ = nullptr;
    // Our own card pictures, or the faces of the card pack in use.
    core::PackPictures cardPictures_;
    PackController packs_{cardPictures_};
    std::unique_ptr<Table> table_;
    TableView tableView_;
    DoubleUpPanel games_;
    core::ScreenController screen_;
    RoundController round_;
    std::unique_ptr<TrainerController> trainer_;
    // The run's history, told every round beside the trainer.
    std::unique_ptr<HistoryController> history_;
    RoundWatchers watchers_;
    bool historyAsked_ = false;   // the totals' History button
    std::unique_ptr<TableAccess> access_;
    std::unique_ptr<TAboutBox4> jackPot_;
    std::unique_ptr<JackPotController> jackPotGame_;
    StartValues stored_;
    SplashPanel* splash_ = nullptr;
    core::TextItem* clock_ = nullptr;
    QTimer Timer2;
    std::unique_ptr<Tabout> about_;
    std::unique_ptr<TForm4> totals_;
    std::unique_ptr<TForm6> log_;
    std::unique_ptr<TForm2> options_;
    // The start screen, "Exit?", the closing, signals, keys, clock, help
    // and the windows' fade.
    core::Session session_;
};

}  // namespace dealora
