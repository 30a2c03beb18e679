#pragma once
// A desktop for tests: answers the game's questions by script, records the
// windows it was asked to show and the programs it was asked to start, and
// never waits for anybody.

#include "dealora/lifecycle/desktopview.h"

#include <QDialog>
#include <QStringList>
#include <functional>
#include <map>
#include <vector>

namespace dealora::testing {

class ScriptedDesktop : public Desktop {
public:
    // The answer to a question not in answers: Yes to "Exit?", No otherwise.
    std::map<Question, bool> answers;
    std::vector<Question> asked;
    std::vector<Notice> told;
    QStringList windows;     // object names of the windows shown
    QStringList programs;
    // Runs while a window is shown (it is open then); the window is closed
    // afterwards if it is still open.
    std::function<void(QDialog&)> whileShown;
    std::function<void(Question)> whileAsking;

    bool ask(Question question) override
    {
        asked.push_back(question);
        if (whileAsking)
            whileAsking(question);
        const auto it = answers.find(question);
        return it != answers.end() ? it->second : question == Question::Exit;
    }
    void tell(Notice notice) override { told.push_back(notice); }
    void showModal(QDialog& window) override
    {
        windows << window.objectName();
        window.setWindowModality(Qt::ApplicationModal);
        window.show();
        if (whileShown)
            whileShown(window);
        if (window.isVisible())
            window.reject();
    }
    void startProgram(const QString& path) override { programs << path; }

    int timesAsked(Question question) const
    {
        int n = 0;
        for (Question q : asked)
            n += q == question;
        return n;
    }
};

// The desktop every table of the test program talks to unless a test gives
// its own; reset before each test.
ScriptedDesktop& quietDesktop();

}  // namespace dealora::testing
