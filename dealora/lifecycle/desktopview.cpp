#include "desktopview.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QMessageBox>
#include <QProcess>
#include <QUrl>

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

// A page of a document: the path, then the page's anchor after "#".
void SystemDesktop::openDocument(const QString& path)
{
    const qsizetype hash = path.indexOf(QLatin1Char('#'));
    QUrl url = QUrl::fromLocalFile(hash < 0 ? path : path.left(hash));
    if (hash >= 0)
        url.setFragment(path.mid(hash + 1));
    QDesktopServices::openUrl(url);
}

void SystemDesktop::startProgram(const QString& path) { QProcess::startDetached(path, {}); }

}  // namespace dealora
