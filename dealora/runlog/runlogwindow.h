#pragma once
// The run log: "stat.log" in the game's state folder
// ($XDG_STATE_HOME/dealora, by default ~/.local/state/dealora; made at the
// first save), one block per run. A "stat.log" that an earlier version left
// in the working folder stays there untouched. The
// window holds the log from the start of the run (the earlier runs and this
// run's start lines) and writes it back whole when the run ends: a save that
// fails leaves the previous file as it was, and the game ends normally.

#include "runlog.h"

#include <QDialog>
#include <QStringList>

class QPlainTextEdit;
class QPushButton;

namespace dealora {

class TForm6 : public QDialog {
    Q_OBJECT
public:
    static constexpr const char* FileName = "stat.log";
    // Where the log lies: FileName in core::stateFolder("dealora").
    static QString logPath();
    // A log larger than this is not read into the window; this run's lines
    // are added to its end instead of writing it anew.
    static constexpr qint64 LargestLog = 8 * 1024 * 1024;

    // Reads the log (or starts it afresh at the runs that do) and adds this
    // run's start lines.
    TForm6(int runNumber, QWidget* parent = nullptr);

    // The end lines and the save; false when the file could not be written.
    bool finish(int validStaked, int validTaken, int validCredit);
    QStringList lines() const { return lines_; }

    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* Button1 = nullptr;

private:
    void addLines(const std::vector<std::string>& lines);
    bool saveWhole();
    static void removeStaleTemporaries();
    bool appendRunLines();

    QStringList lines_{QString()};   // the memo starts with one empty line
    int runLineStart_ = 0;           // the first line of this run
    bool tooLarge_ = false;
    bool finished_ = false;
};

// Now, as the log writes it.
Stamp currentStamp();

}  // namespace dealora
