#pragma once
// The run's history of the twelve-lines game: each round as the recorder
// puts it together, written a line at a time to this run's file (begun at
// the first round, so a run without a round leaves no file) and shown in
// the History window.
//
// A history that cannot be written says so once, on the standard error and
// in the window; the run goes on and the window still shows its rounds.

#include "roundrecorder.h"

#include "core/platform/runhistory.h"

#include <QObject>

#include <memory>
#include <vector>

class QWidget;

namespace core {
class Asker;
class PictureSource;
}

namespace gridora {

class HistoryWindow;

class HistoryController : public QObject {
    Q_OBJECT
public:
    HistoryController(const core::PictureSource& pictures, QString folder, QWidget* windowParent);
    ~HistoryController() override;

    RoundWatcher& recorder() { return recorder_; }
    void setStartCredit(int credit) { startCredit_ = credit; }

    HistoryWindow& window();
    // The window with the run so far, to be shown.
    HistoryWindow& refreshedWindow();
    // Shows it over the game until the player closes it; closed, it is let
    // go with its pictures (the next showing makes it anew).
    void show(core::Asker& asker);

    const std::vector<RoundRecord>& rounds() const { return rounds_; }
    QString problem() const { return file_.problem(); }
    QString path() const { return file_.path(); }

private:
    void keep(RoundRecord record);

    RoundRecorder recorder_;
    std::vector<RoundRecord> rounds_;
    core::RunHistoryFile file_;
    QString folder_;
    int startCredit_ = 0;
    const core::PictureSource& pictures_;
    QWidget* windowParent_;
    std::unique_ptr<HistoryWindow> window_;
};

}  // namespace gridora
