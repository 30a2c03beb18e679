/*
 * Puts the Asker on screen with Qt's message boxes, a dialog's exec(), QDesktopServices and
 * QProcess. Each box sits over the configured parent or, without one, over the window that is
 * active when it opens, and it blocks in exec() until closed.
 */
#include "asker.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QMessageBox>
#include <QProcess>
#include <QUrl>

namespace core {

// Resolved at each call, so the active window is the one current when the box opens.
QWidget* SystemAsker::parent() const { return look_.parent ? look_.parent : QApplication::activeWindow(); }

bool SystemAsker::ask(const Question& question)
{
    QMessageBox box(question.warning ? QMessageBox::Warning : QMessageBox::Question, question.caption, question.text,
                    QMessageBox::Yes | QMessageBox::No, parent());
    // Enter presses No unless the look sets defaultYes.
    box.setDefaultButton(look_.defaultYes ? QMessageBox::Yes : QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void SystemAsker::tell(const QString& caption, const QString& text)
{
    QMessageBox box(QMessageBox::Information, caption, text, QMessageBox::Ok, parent());
    box.exec();
}

int SystemAsker::showModal(QDialog& window) { return window.exec(); }

void SystemAsker::openUrl(const QUrl& url) { QDesktopServices::openUrl(url); }

// Started with no arguments, and detached so it keeps running after this process ends.
void SystemAsker::startProgram(const QString& path) { QProcess::startDetached(path, {}); }

}  // namespace core
