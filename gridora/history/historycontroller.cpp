/*
 * Takes each finished round from the recorder, adds it to this run's file and to the list of
 * rounds, and builds the History window only when it is asked for; the window is kept only while
 * it is shown.
 */
#include "historycontroller.h"

#include "historywindow.h"

#include "core/platform/memory.h"
#include "core/session/asker.h"

#include <QDateTime>


namespace gridora {

namespace {
std::string localTime() { return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")).toStdString(); }
}  // namespace

HistoryController::HistoryController(const core::PictureSource& pictures, QString folder, QWidget* windowParent)
    : recorder_([this](RoundRecord record) { keep(std::move(record)); }, localTime), folder_(std::move(folder)),
      pictures_(pictures), windowParent_(windowParent)
{
}

HistoryController::~HistoryController() = default;

void HistoryController::keep(RoundRecord record)
{
    file_.keep("gridora", folder_, {QString::fromStdString(history::versionLine()), QString::fromStdString(history::headerLine())},
               history::toLine(record));
    rounds_.push_back(std::move(record));
    // A visible window is refreshed at once; a hidden one gets the run when refreshedWindow is
    // next called.
    if (window_ && window_->isVisible())
        window_->setRun(startCredit_, rounds_, file_.problem());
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
    window_.reset();
    core::giveBackFreedMemory();
}

}  // namespace gridora
