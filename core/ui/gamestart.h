#pragma once
// What both games do before and around their main form: the application's
// name, the start checks of the display and the answer to Ctrl+C and kill.
// The shell knows no game by name: each game hands in its GameProfile.
//
//   int main(int argc, char** argv)
//   {
//       core::prepareDisplay();
//       QApplication app(argc, argv);
//       if (!core::prepareGame(gameProfile()))
//           return core::StartRefused;
//       ... create and show the main form ...
//       return core::runGame(app, [&] { form.requestExit(...); });
//   }

#include "core/platform/sound.h"
#include "core/ui/screen.h"

#include "core/rules/random.h"

#include <QApplication>
#include <functional>
#include <memory>

namespace core {

// Who a game is to the shell.
struct GameProfile {
    // The application's name ("Dealora"): the captions of its windows and
    // message boxes, the name the desktop's mixer shows.
    QString applicationName;
    // The wording of its start checks' message boxes.
    DisplayCheckTexts displayChecks;
    // Its sound effects by cue and its tune.
    GameSounds sounds;
};

// Before the QApplication: how the tables reach the screen. On X11 the
// small repaints of an idle table (an animation frame, a blinking number)
// go to the server over the socket instead of a shared-memory image, which
// needs a round trip to the server before every frame; kept when the
// player's environment says otherwise.
void prepareDisplay();

// The exit status of a start refused by the display checks.
constexpr int StartRefused = 1;

// Names the application and makes the start checks, showing a message box
// for every failed one. False: the game must not start.
bool prepareGame(const GameProfile& game);

// The game's source of chance: fresh from the system, or, when the
// environment names CARDGAMES_SEED (a number 0..4294967295), a run that
// deals the same cards again for the same seed and the same presses, so a
// run can be replayed for a fault report. Read once, at the start.
std::unique_ptr<Random> startRandom();

// Runs the event loop. Ctrl+C, kill and a closed terminal (SIGINT, SIGTERM,
// SIGHUP) call onTerminate on the GUI thread, once; the form closes the
// windows and questions on screen, ends the running step and closes as its
// closing steps say, without asking the player.
int runGame(QApplication& app, const std::function<void()>& onTerminate);

}  // namespace core
