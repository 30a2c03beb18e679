#pragma once
// An asker for tests: answers the game's questions by script, records what
// it was asked, told, shown, opened and started, and never waits for
// anybody.

#include "core/session/asker.h"

#include <QDialog>
#include <QList>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <map>

namespace core::testing {

class ScriptedAsker : public Asker {
public:
    // The answer to a question, by its text; one not listed gets what
    // `decide` says, else `answer`.
    std::map<QString, bool> answers;
    std::function<bool()> decide;
    bool answer = true;
    // Runs while a question is up, before it is answered (it may change the
    // answers).
    std::function<void(const Question&)> whileAsking;
    // Runs while a window is shown (it is open then); the window is closed
    // afterwards if it is still open.
    std::function<void(QDialog&)> whileShown;

    QStringList asked;       // the texts of the questions, in order
    QStringList questions;   // "caption|text" of each question
    QStringList told;        // "caption|text" of each notice
    QStringList shown;       // the object names of the windows shown
    QList<QUrl> opened;
    QStringList programs;

    bool ask(const Question& question) override
    {
        asked << question.text;
        questions << question.caption + QLatin1Char('|') + question.text;
        if (whileAsking)
            whileAsking(question);
        const auto it = answers.find(question.text);
        if (it != answers.end())
            return it->second;
        return decide ? decide() : answer;
    }
    void tell(const QString& caption, const QString& text) override { told << caption + QLatin1Char('|') + text; }
    int showModal(QDialog& window) override
    {
        shown << window.objectName();
        window.setResult(QDialog::Rejected);
        window.setWindowModality(Qt::ApplicationModal);
        window.show();
        if (whileShown)
            whileShown(window);
        if (window.isVisible())
            window.reject();
        return window.result();
    }
    void openUrl(const QUrl& url) override { opened << url; }
    void startProgram(const QString& path) override { programs << path; }

    int timesAsked(const QString& text) const { return static_cast<int>(asked.count(text)); }
};

}  // namespace core::testing
