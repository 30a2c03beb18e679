#pragma once
// Asker: everything the game shows modally or hands to the desktop. The
// program asks the player through message boxes and runs its windows with
// exec(); tests and the monkey put in an asker that answers at once, so
// nothing ever blocks them.

#include <QString>
#include <QtGlobal>

class QDialog;
class QUrl;
class QWidget;

namespace gridora {

class Asker {
public:
    virtual ~Asker() = default;
    // A question with the buttons Yes and No; true on Yes.
    virtual bool confirm(QWidget* parent, const QString& caption, const QString& text) = 0;
    // Shows the window modally until it closes; its result code.
    virtual int showModal(QDialog& dialog) = 0;
    // Opens a document or an address with the desktop's own program.
    virtual void openUrl(const QUrl& url) = 0;
    // A message with one OK button (askers that show nothing ignore it).
    virtual void tell(QWidget* parent, const QString& caption, const QString& text)
    {
        Q_UNUSED(parent);
        Q_UNUSED(caption);
        Q_UNUSED(text);
    }
};

class SystemAsker final : public Asker {
public:
    bool confirm(QWidget* parent, const QString& caption, const QString& text) override;
    int showModal(QDialog& dialog) override;
    void openUrl(const QUrl& url) override;
    void tell(QWidget* parent, const QString& caption, const QString& text) override;
};

}  // namespace gridora
