/*
 * Passes each Asker call straight to Qt: message boxes for questions and notes, exec() for
 * windows, and the desktop services for addresses.
 */
#include "askerdialog.h"

#include <QDesktopServices>
#include <QDialog>
#include <QMessageBox>
#include <QUrl>

namespace gridora {

bool SystemAsker::confirm(QWidget* parent, const QString& caption, const QString& text)
{
    // No is the default button, and any answer other than Yes gives false.
    return QMessageBox::question(parent, caption, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
           QMessageBox::Yes;
}

int SystemAsker::showModal(QDialog& dialog) { return dialog.exec(); }

void SystemAsker::openUrl(const QUrl& url) { QDesktopServices::openUrl(url); }

void SystemAsker::tell(QWidget* parent, const QString& caption, const QString& text)
{
    QMessageBox::information(parent, caption, text);
}

}  // namespace gridora
