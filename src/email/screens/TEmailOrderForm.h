#pragma once

// The e-mail screen: the opener hands it a recipient, a kind of message, perhaps a file to
// attach and either a prepared text or the kind's standard text; the user completes the message,
// types the account's user name and password and sends it. The opener then reads whether it was
// sent and, when it gave no recipient, the address the user sent to.

#include "email/model/MailSender.h"
#include "email/model/OutgoingMail.h"
#include "ui/common/RecordScreen.h"

#include <functional>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;

namespace brevant::email {

enum class MailField;

class TEmailOrderForm : public ui::RecordScreen {
public:
    TEmailOrderForm(QString dataFolder, QString settingsFile, QWidget* parent = nullptr);
    ~TEmailOrderForm() override;

    // Set by the opener before the screen is shown (the subject goes straight into its field),
    // with the company (iCoyCode).
    QString sEmailAddress;  // the recipient; may be blank
    QString sType;          // the kind of message, which chooses the standard text
    QString sFileLoc;       // a file to attach; blank for none
    bool bUseStandText = false;
    QString sText;  // the prepared text, when the standard text is not used
    // Attachments the opener makes for the sender's address (a calendar entry, say), sent after
    // the files; called with "" to list them before the address is known.
    std::function<QList<MadeAttachment>(const QString& fromAddress)> makeAttachments;
    // Runs the send for the opener, which may refuse it or record it under a lock of its own
    // (a reminder claimed so that it goes only once); runs beside the window, not on its thread.
    std::function<SendResult(const std::function<SendResult()>& send)> guardSend;

    // Read by the opener after the screen has closed.
    bool bSent = false;
    QString sNewAddr;  // the address sent to, only when the screen was opened without one

    bool bMessageSent = false;  // the last send succeeded
    QString sHostStr;           // the sender's mail domain, lower case
    QString sPath;              // the program folder
    QString sFileName;          // the standard text file in use

    // The first activation fills the screen from the opener's values; later ones do nothing.
    void FromChanged();
    void BrowseClick();
    void addAttachment(const QString& path);
    // Sends the message; true when it went.
    bool SendMail();
    void SendMessageClick();
    void ExitClick();

    QLineEdit* fromEdit = nullptr;
    QLineEdit* toEdit = nullptr;
    QLineEdit* ccEdit = nullptr;
    QLineEdit* bcEdit = nullptr;
    QLineEdit* subjectEdit = nullptr;
    QPlainTextEdit* body = nullptr;
    QCheckBox* requestReceipt = nullptr;
    QLineEdit* passwordEdit = nullptr;
    QLineEdit* userNameEdit = nullptr;
    QCheckBox* retainMessage = nullptr;
    QTreeWidget* attachmentsList = nullptr;
    QPushButton* browseButton = nullptr;
    QPushButton* sendButton = nullptr;
    QPushButton* exitButton = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Reads the company's name and signature and fills the screen from the opener's values.
    void openAndFillFromTheOpener();
    void loadStandardText();
    // The kind's standard text file in the program folder, "" for a kind without one.
    QString standardTextPath();
    void refreshAttachments();
    QWidget* fieldOf(MailField field) const;
    // The closing steps: the control table closed, the standard text kept when asked for, and
    // the user name stored.
    void closeDown();

    QStringList attachments_;
    bool sending_ = false;
    bool closing_ = false;  // the screen itself is closing, by "Exit" or after a send
};

}  // namespace brevant::email
