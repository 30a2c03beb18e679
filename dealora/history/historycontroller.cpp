/*
 * Connects the round recorder, the hand history, the run file and the History window. Each round
 * the recorder completes goes into history_.played. The callback given to history_ calls keep for
 * each record it hands back, which appends that record's line to the file and refreshes a visible
 * window. A 500 ms timer polls the history only while rounds wait for analysis. The window is
 * built on demand and destroyed after each modal showing.
 */
#include "historycontroller.h"

#include "historywindow.h"

#include "core/platform/memory.h"
#include "core/session/asker.h"

#include <QDateTime>


namespace dealora {

namespace {
// The format of the time column in the history file.
std::string localTime() { return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")).toStdString(); }
}  // namespace

HistoryController::HistoryController(HandHistory::AnalyzerSource analyzers, const core::PictureSource& pictures,
                                     QString folder, QWidget* windowParent)
    : recorder_([this](HandRecord record) {
                    history_.played(std::move(record));
                    // Starts the timer only when something waits; the timeout stops it again once
                    // nothing does.
                    if (history_.waiting() > 0 && !poll_.isActive())
                        poll_.start();
                    // The window shows a round at once, judged or not yet.
                    if (window_ && window_->isVisible())
                        window_->setRun(startCredit_, rounds(), file_.problem());
                },
                localTime),
      history_(std::move(analyzers), [this](const HandRecord& record) { keep(record); }),
      folder_(std::move(folder)), pictures_(pictures), windowParent_(windowParent)
{
    // Hands that wait for the analysis are judged as it becomes ready.
    poll_.setInterval(500);
    connect(&poll_, &QTimer::timeout, this, [this] {
        history_.poll();
        if (history_.waiting() == 0)
            poll_.stop();
    });
}

HistoryController::~HistoryController() = default;

void HistoryController::finish()
{
    // The timer stops first, so no poll runs after the history finishes.
    poll_.stop();
    history_.finish();
}

void HistoryController::keep(const HandRecord& record)
{
    // The version and header lines go along for the start of the file.
    file_.keep("dealora", folder_, {QString::fromStdString(history::versionLine()), QString::fromStdString(history::headerLine())},
               history::toLine(record));
    if (window_ && window_->isVisible())
        window_->setRun(startCredit_, rounds(), file_.problem());
}

HistoryWindow& HistoryController::window()
{
    if (!window_)
        window_ = std::make_unique<HistoryWindow>(pictures_, windowParent_);
    return *window_;
}

HistoryWindow& HistoryController::refreshedWindow()
{
    HistoryWindow& w = window();
    w.setRun(startCredit_, rounds(), file_.problem());
    return w;
}

void HistoryController::show(core::Asker& asker)
{
    asker.showModal(refreshedWindow());
    // Destroying the window after the modal returns releases its card pictures; the next call to
    // window() builds a new one.
    window_.reset();
    core::giveBackFreedMemory();
}

}  // namespace dealora
