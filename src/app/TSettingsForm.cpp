#include "app/TSettingsForm.h"

#include "app/SettingsTestMessage.h"
#include "core/AccessLevels.h"
#include "reports/PrinterList.h"
#include "ui/common/AccessGuard.h"
#include "ui/common/AccessibleNames.h"
#include "ui/common/BusyPointer.h"
#include "ui/common/FocusColouring.h"
#include "ui/common/FunctionKeys.h"
#include "ui/common/HelpTopic.h"
#include "ui/common/Prompts.h"
#include "ui/common/ScreenLifeCycle.h"
#include "ui/common/WindowPlacement.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace brevant::app {

namespace {

namespace field = settings_field;

const QString kSystemDefault = QStringLiteral("(the system's default printer)");
const QString kFirstPrinter = QStringLiteral("(the first printer of the list)");

// A printer list: the choice meaning "none set" first, then the installed printers, and a
// stored name that is not installed (kept as it is unless another is chosen).
void fillPrinterList(QComboBox* list, const QString& none, const QString& stored)
{
    list->clear();
    list->addItem(none, QString());
    for (const QString& name : reports::installedPrinterNames())
        list->addItem(name, name);
    if (!stored.isEmpty() && list->findData(stored) < 0)
        list->addItem(stored + QStringLiteral(" (not installed)"), stored);
    list->setCurrentIndex(std::max(0, list->findData(stored)));
}

}  // namespace

TSettingsForm::TSettingsForm(QString dataFolder, QString settingsFile, QWidget* parent)
    : QDialog(parent), dataFolder_(std::move(dataFolder)), settingsFile_(std::move(settingsFile))
{
    setWindowTitle(QStringLiteral("Settings"));
    buildScreen();
    ui::nameFieldsByTheirCaptions(this);
    ui::colourEntryFieldsWhileFocused(this);
    ui::attachHelpTopic(this, QStringLiteral("settings.md"));
    ui::keepWindowPlacement(this, settingsFile_, QStringLiteral("SettingsForm"));
    ui::bindFunctionKeys(this, {{Qt::Key_F3, editButton},
                                {Qt::Key_F4, saveButton},
                                {Qt::Key_F5, cancelButton},
                                {Qt::Key_F7, sendTestButton}});
    ui::guardButtons({{editButton, core::GuardedAction::OpenSettings},
                      {saveButton, core::GuardedAction::OpenSettings}});
    lifeCycle_ = new ui::ScreenLifeCycle(this, {.open = [this] { readAndShow(); },
                                                .refuseClose = [this]() -> std::optional<ui::ScreenLifeCycle::Refusal> {
                                                    if (mode.entering())
                                                        return ui::ScreenLifeCycle::Refusal(QStringLiteral(
                                                            "Save or cancel the changes first."));
                                                    return std::nullopt;
                                                }});
    showMode();
}

TSettingsForm::~TSettingsForm() = default;

void TSettingsForm::buildScreen()
{
    auto button = [this](const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setAutoDefault(false);
        return b;
    };
    auto note = [this](const QString& text) {
        auto* label = new QLabel(text, this);
        label->setWordWrap(true);
        return label;
    };
    auto withButton = [this](QWidget* fieldWidget, QPushButton* b) {
        auto* row = new QHBoxLayout;
        row->addWidget(fieldWidget, 1);
        row->addWidget(b);
        return row;
    };

    dataFolderEdit = new QLineEdit(this);
    dataFolderButton = button(QStringLiteral("..."));
    mailServersEdit = new QPlainTextEdit(this);
    mailServersEdit->setTabChangesFocus(true);
    mailServersEdit->setLineWrapMode(QPlainTextEdit::NoWrap);
    mailServersEdit->setFixedHeight(mailServersEdit->fontMetrics().lineSpacing() * 6 + 12);
    caFileEdit = new QLineEdit(this);
    caFileButton = button(QStringLiteral("..."));
    reportPrinterList = new QComboBox(this);
    reportPrinterNote = note(QString());
    labelPrinterList = new QComboBox(this);
    passwordCodesEdit = new QLineEdit(this);
    passwordCodesEdit->setMaxLength(63);

    auto* settingsBox = new QGroupBox(QStringLiteral("Settings"), this);
    auto* form = new QFormLayout(settingsBox);
    form->addRow(ui::newCaption(field::kDataFolder, dataFolderEdit, this), withButton(dataFolderEdit, dataFolderButton));
    form->addRow(note(QStringLiteral("Empty: the demo data folder.  A new data folder is used from the program's next start.")));
    form->addRow(ui::newCaption(field::kMailServers, mailServersEdit, this), mailServersEdit);
    form->addRow(note(QStringLiteral("One line per sender domain: domain=host,port,implicit or starttls,user name or "
                                     "from address (\"*\" for every other domain; {domain} stands for the sender's).")));
    form->addRow(ui::newCaption(field::kCaFile, caFileEdit, this), withButton(caFileEdit, caFileButton));
    form->addRow(ui::newCaption(field::kReportPrinter, reportPrinterList, this), reportPrinterList);
    form->addRow(reportPrinterNote);
    form->addRow(ui::newCaption(field::kLabelPrinter, labelPrinterList, this), labelPrinterList);
    form->addRow(ui::newCaption(field::kPasswordCodes, passwordCodesEdit, this), passwordCodesEdit);
    form->addRow(note(QStringLiteral("Empty: the built-in codes.  Other codes are used from the program's next start, "
                                     "for the passwords of every user.")));

    testToEdit = new QLineEdit(this);
    testFromEdit = new QLineEdit(this);
    testUserEdit = new QLineEdit(this);
    testPasswordEdit = new QLineEdit(this);
    testPasswordEdit->setEchoMode(QLineEdit::Password);
    sendTestButton = button(QStringLiteral("Send a test message F7"));
    testAnswer = note(QString());
    testAnswer->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Room for a server's answer of a few lines, whatever the layout makes of a wrapped label.
    testAnswer->setMinimumHeight(testAnswer->fontMetrics().lineSpacing() * 4);
    testAnswer->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* testBox = new QGroupBox(QStringLiteral("Test message"), this);
    auto* test = new QFormLayout(testBox);
    test->addRow(ui::newCaption(QStringLiteral("Send to"), testToEdit, this), testToEdit);
    test->addRow(ui::newCaption(QStringLiteral("From"), testFromEdit, this), testFromEdit);
    test->addRow(ui::newCaption(QStringLiteral("User name"), testUserEdit, this), testUserEdit);
    test->addRow(ui::newCaption(QStringLiteral("Password"), testPasswordEdit, this), testPasswordEdit);
    test->addRow(sendTestButton);
    test->addRow(testAnswer);

    editButton = button(QStringLiteral("Edit F3"));
    saveButton = button(QStringLiteral("Save F4"));
    cancelButton = button(QStringLiteral("Cancel F5"));
    closeButton = button(QStringLiteral("Close"));
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {editButton, saveButton, cancelButton})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(closeButton);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(settingsBox);
    layout->addWidget(testBox);
    layout->addStretch();
    layout->addLayout(buttons);
    resize(720, 700);

    connect(editButton, &QPushButton::clicked, this, &TSettingsForm::EditClick);
    connect(saveButton, &QPushButton::clicked, this, &TSettingsForm::SaveClick);
    connect(cancelButton, &QPushButton::clicked, this, &TSettingsForm::CancelClick);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(sendTestButton, &QPushButton::clicked, this, &TSettingsForm::SendTestClick);
    connect(dataFolderButton, &QPushButton::clicked, this, [this] {
        const QString folder = QFileDialog::getExistingDirectory(this, field::kDataFolder, dataFolderEdit->text());
        if (!folder.isEmpty())
            dataFolderEdit->setText(QDir::toNativeSeparators(folder));
    });
    connect(caFileButton, &QPushButton::clicked, this, [this] {
        const QString file = QFileDialog::getOpenFileName(this, field::kCaFile, caFileEdit->text(),
                                                          QStringLiteral("Certificates (*.pem *.crt);;All files (*)"));
        if (!file.isEmpty())
            caFileEdit->setText(QDir::toNativeSeparators(file));
    });
}

SettingsPlace TSettingsForm::place() const
{
    return {settingsFile_, dataFolder_.toStdString(), iCoyCode};
}

void TSettingsForm::readAndShow()
{
    stored_ = readProgramSettings(place());
    showSettings(stored_);
}

void TSettingsForm::showSettings(const ProgramSettings& settings)
{
    dataFolderEdit->setText(settings.dataFolder);
    mailServersEdit->setPlainText(settings.mailServers);
    caFileEdit->setText(settings.caFile);
    fillPrinterList(reportPrinterList, kSystemDefault, settings.reportPrinter.value_or(QString()));
    reportPrinterNote->setText(settings.reportPrinter
                                   ? QStringLiteral("Booking reports print here (the company's row of VRGlobal.dbf).")
                                   : QStringLiteral("This data folder keeps no report printer for the company (no "
                                                    "row in VRGlobal.dbf): booking reports print on the system's "
                                                    "default printer."));
    fillPrinterList(labelPrinterList, kFirstPrinter, settings.labelPrinter);
    passwordCodesEdit->setText(settings.passwordCodes);
}

ProgramSettings TSettingsForm::shownSettings() const
{
    ProgramSettings settings;
    settings.dataFolder = dataFolderEdit->text();
    settings.mailServers = mailServersEdit->toPlainText();
    settings.caFile = caFileEdit->text();
    if (stored_.reportPrinter)
        settings.reportPrinter = reportPrinterList->currentData().toString();
    settings.labelPrinter = labelPrinterList->currentData().toString();
    settings.passwordCodes = passwordCodesEdit->text();
    return settings;
}

void TSettingsForm::showMode()
{
    const bool entering = mode.entering();
    for (QLineEdit* edit : {dataFolderEdit, caFileEdit, passwordCodesEdit})
        edit->setReadOnly(!entering);
    mailServersEdit->setReadOnly(!entering);
    dataFolderButton->setEnabled(entering);
    caFileButton->setEnabled(entering);
    reportPrinterList->setEnabled(entering && stored_.reportPrinter.has_value());
    labelPrinterList->setEnabled(entering);
    editButton->setEnabled(!entering);
    saveButton->setEnabled(entering);
    cancelButton->setEnabled(entering);
    closeButton->setEnabled(!entering);
}

void TSettingsForm::EditClick()
{
    if (ui::refusedByAccessLevel(this, core::GuardedAction::OpenSettings) || mode.entering())
        return;
    mode.set(ui::EditMode::Mode::Edit);
    showMode();
    dataFolderEdit->setFocus();
}

void TSettingsForm::SaveClick()
{
    if (!mode.editing())
        return;
    const ProgramSettings shown = shownSettings();
    std::optional<SettingsProblem> problem = checkProgramSettings(shown, place());
    if (!problem)
        problem = writeProgramSettings(stored_, shown, place());
    if (problem) {
        ui::refuse(this, problem->message);
        return;
    }
    mode.set(ui::EditMode::Mode::Browse);
    readAndShow();
    showMode();
}

void TSettingsForm::CancelClick()
{
    if (!mode.entering())
        return;
    mode.set(ui::EditMode::Mode::Browse);
    showSettings(stored_);
    showMode();
}

void TSettingsForm::SendTestClick()
{
    const ProgramSettings shown = shownSettings();
    TestMessageAnswer answer;
    {
        ui::BusyPointer busy;
        answer = sendTestMessage({testToEdit->text(), testFromEdit->text(), testUserEdit->text(), testPasswordEdit->text()},
                                 mailServerLines(shown.mailServers), shown.caFile);
    }
    testAnswer->setText(answer.text);
    ui::prompts().message(this, answer.sent ? ui::Prompts::Kind::Information : ui::Prompts::Kind::Warning, answer.text);
}

void TSettingsForm::done(int result)
{
    if (lifeCycle_->mayClose())
        QDialog::done(result);
}

}  // namespace brevant::app
