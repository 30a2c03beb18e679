/*
 * Holds the desktop the game talks to: standard returns the one set by setStandard, or else a
 * single function-local SystemDesktop. SystemDesktop answers through message boxes, exec and a
 * detached QProcess.
 */
#include "desktopview.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QProcess>

namespace dealora {

namespace {
Desktop* replaced = nullptr;
}

Desktop& Desktop::standard()
{
    static SystemDesktop system;
    return replaced ? *replaced : system;
}

void Desktop::setStandard(Desktop* desktop) { replaced = desktop; }

bool SystemDesktop::ask(Question question)
{
    // The icon follows the caption: questions captioned "Warning" (the resets) get the warning
    // icon and all others the question icon; Yes is the default button.
    const bool warning = QString::fromLatin1(questionCaption(question)) == QLatin1String("Warning");
    QMessageBox box(warning ? QMessageBox::Warning : QMessageBox::Question, QString::fromLatin1(questionCaption(question)),
                    QString::fromLatin1(questionText(question)), QMessageBox::Yes | QMessageBox::No,
                    QApplication::activeWindow());
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

void SystemDesktop::tell(Notice notice)
{
    QMessageBox box(QMessageBox::Information, QStringLiteral("Information"), QString::fromLatin1(noticeText(notice)),
                    QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

void SystemDesktop::showModal(QDialog& window) { window.exec(); }

void SystemDesktop::startProgram(const QString& path) { QProcess::startDetached(path, {}); }

}  // namespace dealora
