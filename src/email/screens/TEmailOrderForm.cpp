#include "email/screens/TEmailOrderForm.h"

#include "data/CompanyContext.h"
#include "data/ControlTables.h"
#include "email/model/AddressList.h"
#include "email/model/MailChecks.h"
#include "email/model/MailSender.h"
#include "email/model/MimeMessage.h"
#include "email/model/SmtpServerTable.h"
#include "email/model/StandardText.h"
#include "engine/Table.h"
#include "ui/common/AccessGuard.h"
#include "ui/common/AccessibleNames.h"
#include "ui/common/FocusColouring.h"
#include "ui/common/HelpTopic.h"
#include "core/IniFile.h"
#include "ui/common/Prompts.h"
#include "ui/common/ShowResult.h"
#include "core/TextValue.h"
#include "ui/common/WindowPlacement.h"

#include <QCheckBox>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QThread>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <memory>

namespace brevant::email {

namespace {

const QString kSection = QStringLiteral("EmailOrderForm");
const QString kNameKey = QStringLiteral("Name");

}  // namespace

TEmailOrderForm::TEmailOrderForm(QString dataFolder, QString settingsFile, QWidget* parent)
    : RecordScreen(std::move(dataFolder), std::move(settingsFile), parent,
                   Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    sPath = QFileInfo(this->settingsFile()).absolutePath();
    setWindowTitle(QStringLiteral("Sending emails"));
    auto line = [this] {
        auto* edit = new QLineEdit(this);
        ui::colourWhileFocused(edit);
        return edit;
    };
    fromEdit = line();
    toEdit = line();
    ccEdit = line();
    bcEdit = line();
    subjectEdit = line();
    body = new QPlainTextEdit(this);
    body->setTabChangesFocus(true);
    body->setAccessibleName(QStringLiteral("Message"));
    body->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    requestReceipt = new QCheckBox(QStringLiteral("Request receipt"), this);
    passwordEdit = line();
    passwordEdit->setEchoMode(QLineEdit::Password);
    userNameEdit = line();
    retainMessage = new QCheckBox(QStringLiteral("Retain message"), this);

    auto* attachmentsBox = new QGroupBox(QStringLiteral("Attachments "), this);
    browseButton = new QPushButton(QStringLiteral("Browse"), attachmentsBox);
    attachmentsList = new QTreeWidget(attachmentsBox);
    attachmentsList->setHeaderLabels({QStringLiteral("File items"), QStringLiteral("Location")});
    attachmentsList->setRootIsDecorated(false);
    ui::nameGrid(attachmentsList, QStringLiteral("Attachments"));
    attachmentsList->setToolTip(QStringLiteral("Delete removes the selected attachment."));
    auto* attachmentsLayout = new QVBoxLayout(attachmentsBox);
    attachmentsLayout->addWidget(browseButton, 0, Qt::AlignLeft);
    attachmentsLayout->addWidget(attachmentsList);

    sendButton = new QPushButton(QStringLiteral("Send message"), this);
    exitButton = new QPushButton(QStringLiteral("Exit"), this);
    for (QPushButton* button : {browseButton, sendButton, exitButton})
        button->setAutoDefault(false);

    auto* fields = new QGridLayout;
    int row = 0;
    auto add = [&](const QString& caption, QWidget* field) {
        auto* label = new QLabel(caption, this);
        label->setBuddy(field);
        fields->addWidget(label, row, 0);
        fields->addWidget(field, row++, 1);
    };
    add(QStringLiteral("From :"), fromEdit);
    add(QStringLiteral("To :"), toEdit);
    add(QStringLiteral("CC :"), ccEdit);
    add(QStringLiteral("BC :"), bcEdit);
    add(QStringLiteral("Subject :"), subjectEdit);

    auto* account = new QGridLayout;
    account->addWidget(ui::newCaption(QStringLiteral("Password :"), passwordEdit, this), 0, 0);
    account->addWidget(passwordEdit, 0, 1);
    account->addWidget(ui::newCaption(QStringLiteral("Your user name :"), userNameEdit, this), 1, 0);
    account->addWidget(userNameEdit, 1, 1);
    account->addWidget(requestReceipt, 2, 0);
    account->addWidget(retainMessage, 2, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(sendButton);
    buttons->addWidget(exitButton);

    auto* left = new QVBoxLayout;
    left->addLayout(fields);
    left->addWidget(body, 1);
    left->addLayout(account);
    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 2);
    columns->addWidget(attachmentsBox, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addLayout(buttons);
    resize(860, 560);

    connect(fromEdit, &QLineEdit::textChanged, this, &TEmailOrderForm::FromChanged);
    connect(browseButton, &QPushButton::clicked, this, &TEmailOrderForm::BrowseClick);
    connect(sendButton, &QPushButton::clicked, this, &TEmailOrderForm::SendMessageClick);
    connect(exitButton, &QPushButton::clicked, this, &TEmailOrderForm::ExitClick);
    ui::nameFieldsByTheirCaptions(this);
    ui::attachHelpTopic(this, QStringLiteral("email.md"));
    ui::keepWindowPlacement(this, this->settingsFile(), kSection);
    // Without the company's control table the screen says why and closes. The window has no
    // close box: Escape and the window system's close requests are refused without a word;
    // it is left by "Exit" or by a successful send.
    ui::guardButtons({{sendButton, core::GuardedAction::SendEmail}});
    setSteps({.open = [this] { openAndFillFromTheOpener(); },
              .close = [this] { closeDown(); },
              .refuseClose = [this]() -> std::optional<ui::ScreenLifeCycle::Refusal> {
                  if (!closing_ || sending_)
                      return ui::ScreenLifeCycle::Refusal::withoutAWord();
                  return std::nullopt;
              }});
}

TEmailOrderForm::~TEmailOrderForm() = default;

void TEmailOrderForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        userNameEdit->setText(core::IniFile(settingsFile()).value(kSection, kNameKey).value_or(QString()));
}

void TEmailOrderForm::openAndFillFromTheOpener()
{
    // Only the first activation: later ones (after each message box) must keep what was typed.
    bMessageSent = false;
    sPath = QFileInfo(settingsFile()).absolutePath();
    QString businessName;
    engine::Table& control = table(data::qmcntrl::kTable);
    control.setOrder(data::qmcntrl::COYCODE);
    if (data::seekCompany(control, iCoyCode)) {
        businessName = core::trimmedText(control, data::qmcntrl::BUSNAME);
        const QString signature = core::trimmedText(control, data::qmcntrl::SIGNAME);
        if (!signature.isEmpty())
            fromEdit->setText(signature);
    }
    setWindowTitle(QStringLiteral("Sending emails for : ") + businessName);
    if (!sEmailAddress.trimmed().isEmpty())
        toEdit->setText(sEmailAddress);
    passwordEdit->setFocus();
    if (bUseStandText) {
        loadStandardText();
        retainMessage->setChecked(true);
    } else {
        body->setPlainText(sText);
    }
    sNewAddr.clear();
    if (!sFileLoc.trimmed().isEmpty())
        addAttachment(sFileLoc);
    else
        refreshAttachments();
}

void TEmailOrderForm::loadStandardText()
{
    const QString path = standardTextPath();
    if (path.isEmpty())
        return;
    if (!QFileInfo::exists(path)) {
        createStandardText(path);
        return;
    }
    body->clear();
    if (const auto text = readStandardText(path))
        body->setPlainText(*text);
    else
        ui::refuse(this, QStringLiteral("Could not open the message text file!"));
}

QString TEmailOrderForm::standardTextPath()
{
    sFileName = standardTextFileName(sType);
    return sFileName.isEmpty() ? QString() : QDir(sPath).filePath(sFileName);
}

void TEmailOrderForm::FromChanged()
{
    const QString from = fromEdit->text().trimmed();
    if (from.isEmpty()) {
        sendButton->setEnabled(false);
        return;
    }
    const qsizetype at = from.indexOf(QLatin1Char('@'));
    if (at >= 0 && at + 1 < from.size()) {
        sHostStr = from.mid(at + 1).toLower();
        sendButton->setEnabled(true);
    }
}

void TEmailOrderForm::BrowseClick()
{
    const QString file = QFileDialog::getOpenFileName(this, QStringLiteral("Attach a file"));
    if (!file.isEmpty())
        addAttachment(file);
}

void TEmailOrderForm::addAttachment(const QString& path)
{
    attachments_.append(path);
    refreshAttachments();
}

void TEmailOrderForm::refreshAttachments()
{
    attachmentsList->clear();
    for (const QString& path : attachments_) {
        auto* item = new QTreeWidgetItem(attachmentsList, {QFileInfo(path).fileName(), contentTypeOf(path)});
        item->setToolTip(0, path);
    }
    if (makeAttachments)
        for (const MadeAttachment& made : makeAttachments(QString()))
            new QTreeWidgetItem(attachmentsList, {made.fileName, made.contentType.section(u';', 0, 0)});
}

void TEmailOrderForm::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Delete && attachmentsList->hasFocus()) {
        const int row = attachmentsList->indexOfTopLevelItem(attachmentsList->currentItem());
        if (row >= 0 && row < attachments_.size()) {
            attachments_.removeAt(row);
            refreshAttachments();
        }
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

QWidget* TEmailOrderForm::fieldOf(MailField field) const
{
    switch (field) {
    case MailField::Password: return passwordEdit;
    case MailField::From: return fromEdit;
    case MailField::To: return toEdit;
    case MailField::UserName: return userNameEdit;
    }
    return nullptr;
}

bool TEmailOrderForm::SendMail()
{
    // A screen opened without a recipient hands the address sent to back to be kept.
    const MailEntry entry{passwordEdit->text(), fromEdit->text(), toEdit->text(), userNameEdit->text(),
                          sEmailAddress.trimmed().isEmpty()};
    if (const auto refusal = checkMailEntry(entry)) {
        ui::showResult<MailField>(this, *refusal, [this](MailField f) { return fieldOf(f); });
        return false;
    }
    const SmtpServer server = smtpServerFor(settingsFile(), sHostStr);
    // The server's row says whether the user name or the "From" address logs in.
    const SmtpLogin login{userNameEdit->text().trimmed(), passwordEdit->text()};
    OutgoingMail mail;
    mail.from = fromEdit->text().trimmed();
    mail.to = toEdit->text();
    mail.cc = ccEdit->text();
    mail.bcc = bcEdit->text();
    mail.subject = subjectEdit->text();
    mail.body = body->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    mail.requestReceipt = requestReceipt->isChecked();
    mail.attachments = attachments_;
    if (makeAttachments) {
        const auto from = parseAddressList(mail.from);
        mail.madeAttachments = makeAttachments(from.size() == 1 ? from.front().address : mail.from);
    }
    const QString caFile = extraCaFile(settingsFile());

    // The conversation with the server runs beside the window, which keeps painting meanwhile,
    // on a thread of its own that has ended when the result is read: what the TLS library keeps
    // for a thread goes with it, not with a pooled thread that outlives the library at exit.
    sending_ = true;
    sendButton->setEnabled(false);
    SendResult result;
    const auto guard = guardSend;
    const std::unique_ptr<QThread> sender(QThread::create([&result, &mail, &server, &login, &caFile, &guard] {
        const auto send = [&] { return sendMail(mail, server, login, caFile); };
        result = guard ? guard(send) : send();
    }));
    QEventLoop wait;
    connect(sender.get(), &QThread::finished, &wait, &QEventLoop::quit);
    sender->start();
    if (!sender->isFinished())
        wait.exec(QEventLoop::ExcludeUserInputEvents);
    sender->wait();
    sendButton->setEnabled(true);
    sending_ = false;
    if (!result.sent) {
        ui::prompts().message(this, ui::Prompts::Kind::Error,
                              QStringLiteral("Could not send message.") + QLatin1Char('\n') + result.error);
        return false;
    }
    return true;
}

void TEmailOrderForm::SendMessageClick()
{
    bMessageSent = SendMail();
    if (!bMessageSent)
        return;
    // Closing keeps the standard text when "Retain message" is ticked.
    ui::prompts().message(this, ui::Prompts::Kind::Information, QStringLiteral("Message sent successfully."));
    if (sEmailAddress.trimmed().isEmpty())
        sNewAddr = toEdit->text().trimmed();
    bSent = true;
    closing_ = true;
    accept();
}

void TEmailOrderForm::ExitClick()
{
    if (sending_)
        return;
    if (!bMessageSent && !ui::prompts().question(this, QStringLiteral("You did not send the message. Close anyway?")))
        return;
    closing_ = true;
    reject();
}

void TEmailOrderForm::closeDown()
{
    passwordEdit->clear();
    const QString path = standardTextPath();
    if (!path.isEmpty() && retainMessage->isChecked() && !writeStandardText(path, body->toPlainText()))
        ui::refuse(this, QStringLiteral("Could not write standard message text!"));
    core::IniFile settings(settingsFile());
    settings.setValue(kSection, kNameKey, userNameEdit->text().trimmed());
    settings.save();
}

}  // namespace brevant::email
