#pragma once
// TGridora: the main form of the twelve-lines game.
//
// It builds the table (an 800 x 600 scene in a GameView), the views of the
// round, the double-up and the bonus on it, and the round controller, and
// wires the table's controls to the round. The round itself, its state and
// the input gate live in RoundController (round/roundcontroller.h); what it
// shows goes through the views (tableroundview.h, doubleup/doubleuppanel.h,
// bonus/jokerbonuspanel.h); the rules it plays by live in
// window-free classes: the grid and its lines, the bets, the scoring and
// bonus meters, the deals and the round rules (round/). Everything random
// comes from the injected Random, every sound goes to the injected backend
// and every pause goes through one function, so tests drive whole rounds
// offscreen, instantly.

#include "core/platform/picturesource.h"
#include "core/platform/sound.h"
#include "core/rules/random.h"
#include "core/session/session.h"
#include "core/ui/helpwindow.h"
#include "core/ui/screen.h"
#include "gridora/bonus/jokerbonuspanel.h"
#include "gridora/doubleup/doubleuppanel.h"
#include "gridora/history/historycontroller.h"
#include "gridora/persist/keptvalues.h"
#include "gridora/round/roundcontroller.h"
#include "gridorapictures.h"
#include "gridoratable.h"
#include "tableart.h"
#include "tableroundview.h"
#include "tableaccess.h"
#include "tablekeys.h"

#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

namespace core {
class GameView;
class TextItem;
}

namespace gridora {

using ScreenMetrics = core::ScreenMetrics;

class StartScreenView;
class Tabout;
class Toptions;
class Ttotal;

class TGridora : public QWidget {
    Q_OBJECT
public:
    // The run's history (its rounds, its file, its window).
    HistoryController& history() { return *history_; }
    // The table's pictures: our own, the faces of a desktop deck if chosen.
    const GridoraPictures& pictures() const { return pictures_; }
    TGridora(core::Random& random, std::shared_ptr<core::SoundBackend> sound,
             std::optional<ScreenMetrics> metrics = std::nullopt, QWidget* parent = nullptr);
    ~TGridora() override;

    int RunNumber = 1;   // this run's number, on the bill

    // ---- handlers (the controls are wired to them) --------------------
    void BtnBetClick(Qt::MouseButton button);
    void BtnBet2Click(Qt::MouseButton button);
    void lineLabelClick(int line, Qt::MouseButton button);   // dk/dkContextPopup
    void BtnKredClick(Qt::MouseButton button);
    void deckClick();
    void cellClick(int cell);          // ikClick, also for lk
    void cellMouseMove(int cell);      // ikMouseMove, also for lk
    void Image1MouseMove();
    void CB1Click();
    void CB2Click();
    void CB3Click();
    void CB4Click();
    void Timer1Timer();
    void gamehintClick();
    void royalClick();                 // the showcase deal
    void Panel3Click();                // the start screen, also fon
    void Panel4Click();
    void tarvelClick();                // the about box
    void BtnOptioClick();
    void BtnTotalClick();
    void BtnHelpClick();
    // Keys: the form sees them before its controls.
    void FormKeyDown(int key);
    void FormKeyUp(int key);
    void ButDublClick();
    void ButTakeClick();
    void HandRKClick();
    void HandLKClick();
    void Timer2Timer();                // the find-the-joker shuffle
    void Timer3Timer();
    void Timer4Timer();                // the top-prize music ends
    void imwindClick();
    void Image2Click();
    void closClick();
    void BtnExitClick();
    // Ends the game as the closing steps do, without asking the player: at
    // once at rest, when the running step has ended otherwise.
    void requestExit(ExitCause cause);

    // ---- access for the program and the tests -------------------------
    // The state of the game, read only; the labels on the table mirror it.
    const RoundController& state() const { return *round_; }
    // The round itself, for its own functions (test fixtures set a position up through them).
    RoundController& round() { return *round_; }
    GridoraTable& table() { return *table_; }
    QGraphicsScene* scene() { return &table_->scene; }
    core::GameView* view() { return view_; }
    core::SoundPlayer& sound() { return *sound_; }
    core::ScreenController& screenController() { return *screen_; }
    QTimer& Timer1() { return roundView_.creditBlink(); }
    QTimer& Timer2() { return round_->jokerBonus().Timer2(); }
    QTimer& Timer3() { return round_->jokerBonus().Timer3(); }
    // The credit when the game closed; nothing while it has not.
    std::optional<int> creditAtClose() const { return creditAtClose_; }
    // Whether the kept values went into the store at the close.
    bool savedAtClose() const { return savedAtClose_; }
    // What the store gets when the game closes.
    KeptValues keptValues() const;
    // What it got; nothing before the close.
    const std::optional<KeptValues>& keptAtClose() const { return keptAtClose_; }
    // Questions, modal windows and the desktop go through the asker (tests
    // answer at once); the form does not own it.
    void setAsker(core::Asker* asker) { session_.setAsker(asker); }
    Toptions& optionsDialog() { return *options_; }
    Ttotal& totalsWindow() { return *total_; }
    Tabout& aboutBox() { return *about_; }
    StartScreenView& startScreen() { return *Panel3_; }
    // The table's keys: the cell cursor and the chosen line.
    const TableKeys& keys() const { return *keys_; }
    // The focus ring and the screen reader's side of the table.
    core::TableFocus& focus() { return access_->focus(); }
    // The help document: beside the program, else where the game is
    // installed (the path beside the program when neither has it).
    static QString helpFile() { return core::Session::helpDocument(QStringLiteral("gridora")); }
    // Shows the help document at `path` in the help window, or says that it
    // is missing.
    void openHelp(const QString& path) { session_.openHelp(path); }
    // The game's help window, made at the first help.
    core::HelpWindow* helpWindow() const { return session_.helpWindow(); }
    static constexpr const char* HelpMissingText =
        "The help document is missing (help/index.html, beside the game or in its installed data folder).";
    // Every pause of the game goes through here (tests record them).
    void setPauseFunction(std::function<void(int)> pause);

protected:
    void closeEvent(QCloseEvent* event) override { session_.windowClosing(event); }
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The round is at rest and the game is to end.
    void closeGame();
    void wire();
    void readKeptValues();
    void applyOptions(bool accepted);
    void FormClose();
    void closeModalWindows();
    void wireSession();
    // An exit by the player or the window system (a signal goes through
    // the session first).
    void requestRoundExit(ExitCause cause);
    // The faces of this deck from now on (our own for none or one that
    // cannot be drawn).
    void useDeck(const std::string& id);
    void showHistory();
    void wireKeys();
    // Tab, and Space or Enter on the focus ring's control: true when the ring took the key.
    bool focusKey(QKeyEvent* event);

    GridoraPictures pictures_;
    std::unique_ptr<GridoraTable> table_;
    core::GameView* view_ = nullptr;
    std::unique_ptr<core::SoundPlayer> sound_;
    TableRoundView roundView_;
    DoubleUpPanel doubleUpPanel_;
    JokerBonusPanel bonusPanel_;
    std::unique_ptr<RoundController> round_;
    std::unique_ptr<core::ScreenController> screen_;
    TableBackdrop backdrop_;
    std::optional<int> creditAtClose_;
    bool savedAtClose_ = false;
    std::optional<KeptValues> keptAtClose_;
    ExitCause exitCause_ = ExitCause::WindowSystem;
    StartScreenView* Panel3_ = nullptr;
    core::TextItem* Panel4_ = nullptr;
    core::TextItem* abcClockLabel1_ = nullptr;
    Toptions* options_ = nullptr;
    Ttotal* total_ = nullptr;
    Tabout* about_ = nullptr;
    // The run's history, told by the round; the bill's History button.
    std::unique_ptr<HistoryController> history_;
    std::unique_ptr<TableKeys> keys_;
    std::unique_ptr<TableAccess> access_;
    bool historyAsked_ = false;
    // The start screen, "Exit?", the closing, signals, keys, clock, help.
    core::Session session_;
};

}  // namespace gridora
