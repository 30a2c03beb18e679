#pragma once
// Walks a real table through the states a player waits in, for
// bench/atrest.py: each step presses what a player presses to get there,
// waits until the state shows and has settled, prints "state NAME" and then
// sits idle (nothing of ours runs: no polling, no timer) until a line on
// standard input asks for the next step. After the last step it prints
// "done"; a state that does not show within four minutes is reported as
// "missed NAME" and the walk goes on. The program ends with SIGTERM, as
// the game itself does.
//
// A step's presses may open a window that waits in its own event loop (the
// Jack Pot window, the options): the next steps then run inside that loop,
// as the player's next presses would.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QObject>
#include <QSocketNotifier>
#include <QString>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <unistd.h>
#include <utility>
#include <vector>

namespace bench {

struct Step {
    QString state;                   // printed once the state shows
    std::function<void()> act;       // the presses that lead there
    std::function<bool()> reached;   // whether the state shows
    int settleMs = 1500;             // left to pass once it shows
};

class Stepper : public QObject {
public:
    explicit Stepper(std::vector<Step> steps) : steps_(std::move(steps)), input_(STDIN_FILENO, QSocketNotifier::Read)
    {
        input_.setEnabled(false);
        connect(&input_, &QSocketNotifier::activated, this, [this] { readLine(); });
        poll_.setInterval(100);
        connect(&poll_, &QTimer::timeout, this, [this] { check(); });
    }

    void start() { QTimer::singleShot(0, this, [this] { next(); }); }

private:
    void next()
    {
        if (index_ >= steps_.size()) {
            say("done");
            return;
        }
        since_.start();
        poll_.start();
        // The presses may open a window that waits in its own loop: they run
        // on their own turn of the event loop, the polling goes on beside.
        QTimer::singleShot(0, this, [this, index = index_] {
            if (steps_[index].act)
                steps_[index].act();
        });
    }

    void check()
    {
        const Step& step = steps_[index_];
        const bool shows = !step.reached || step.reached();
        if (!shows && since_.elapsed() < 240000)
            return;
        poll_.stop();
        if (!shows) {
            say("missed " + step.state);
            ++index_;
            next();
            return;
        }
        QTimer::singleShot(step.settleMs, this, [this] {
            say("state " + steps_[index_].state);
            ++index_;
            input_.setEnabled(true);
        });
    }

    void readLine()
    {
        char buffer[256];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) {
            // Nobody measures any more.
            input_.setEnabled(false);
            return;
        }
        input_.setEnabled(false);
        next();
    }

    static void say(const QString& line)
    {
        std::printf("%s\n", qPrintable(line));
        std::fflush(stdout);
    }

    std::vector<Step> steps_;
    std::size_t index_ = 0;
    QSocketNotifier input_;
    QTimer poll_;
    QElapsedTimer since_;
};

}  // namespace bench
