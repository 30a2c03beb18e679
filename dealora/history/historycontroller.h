#pragma once
// The run's history of the video poker game: each round as the recorder
// puts it together, judged by the hold analysis (at once, or as soon as the
// variant's analysis is ready: the table never waits), written a line at a
// time to this run's file (begun at the first round, so a run without a
// round leaves no file) and shown in the History window.
//
// A history that cannot be written (the folder or the file refused) says so
// once, on the standard error and in the window; the run goes on and the
// window still shows its rounds.

#include "handhistory.h"
#include "roundrecorder.h"

#include "core/platform/runhistory.h"

#include <QObject>
#include <QTimer>

#include <memory>

class QWidget;

namespace core {
class Asker;
class PictureSource;
}

namespace dealora {

class HistoryWindow;

class HistoryController : public QObject {
    Q_OBJECT
public:
    // `folder`: where the run files go (RunHistoryFile::folder("dealora")).
    HistoryController(HandHistory::AnalyzerSource analyzers, const core::PictureSource& pictures, QString folder,
                      QWidget* windowParent);
    ~HistoryController() override;

    // What the round tells the history.
    RoundWatcher& recorder() { return recorder_; }
    // The credit before the run's first round, for the picture.
    void setStartCredit(int credit) { startCredit_ = credit; }
    // The run ends: what still waits for the analysis is written unjudged.
    void finish();

    // The window, made at its first showing; refreshed while it shows.
    HistoryWindow& window();
    // The window with the run so far, to be shown.
    HistoryWindow& refreshedWindow();
    // Shows it over the game until the player closes it; closed, it is let
    // go with its pictures (the next showing makes it anew).
    void show(core::Asker& asker);

    // Every round played so far, those still waiting for the analysis last
    // (unjudged until it is ready).
    std::vector<HandRecord> rounds() const { return history_.played(); }
    // The rounds written to the run's file so far (judged, or for good
    // unjudged at the end).
    std::size_t written() const { return history_.rounds().size(); }
    // Why this run has no file; empty while it has one (or has no round yet).
    QString problem() const { return file_.problem(); }
    QString path() const { return file_.path(); }

private:
    void keep(const HandRecord& record);

    RoundRecorder recorder_;
    HandHistory history_;
    core::RunHistoryFile file_;
    QString folder_;
    int startCredit_ = 0;
    QTimer poll_;
    const core::PictureSource& pictures_;
    QWidget* windowParent_;
    std::unique_ptr<HistoryWindow> window_;
};

}  // namespace dealora
