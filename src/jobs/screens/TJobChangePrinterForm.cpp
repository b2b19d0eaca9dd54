#include "jobs/screens/TJobChangePrinterForm.h"

#include "core/LabelPrinterSetting.h"
#include "engine/EngineError.h"
#include "jobs/reports/JobTicketReport.h"
#include "reports/PreviewGuard.h"
#include "reports/PrinterList.h"
#include "reports/ReportPreviewWindow.h"
#include "ui/common/AccessibleNames.h"
#include "ui/common/FocusColouring.h"
#include "ui/common/FunctionKeys.h"
#include "ui/common/HelpTopic.h"
#include "ui/common/Prompts.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace brevant::jobs {

TJobChangePrinterForm::TJobChangePrinterForm(QString dataFolder, QWidget* parent, const QString& settingsFile)
    : RecordScreen(std::move(dataFolder), settingsFile, parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(QStringLiteral("Select printer to print project label(s)"));
    buildScreen();
    proposeLabelPrinter();
    GetDfltPrinter();
    ui::nameFieldsByTheirCaptions(this);
    ui::attachHelpTopic(this, QStringLiteral("job-label.md"));
    ui::bindFunctionKeys(this, {{Qt::Key_F2, selectButton}, {Qt::Key_F7, printButton}, {Qt::Key_F8, previewButton}});
    // The tickets read the job on the screen's connection. Each time the screen comes back (a
    // preview closed, say) its size choice shows the remembered size again. Closed, refused while
    // a ticket preview is open, the program's reports go back to the system default printer.
    setSteps({.open = [this] { connection(); },
              .close = [] { reports::setCurrentPrinterIndex(-1); },
              .refuseClose = [] { return reports::refuseCloseWhilePreviewOpen(jobTicketCaption()); },
              .refresh = [this] { showRememberedSize(); }});
}

TJobChangePrinterForm::~TJobChangePrinterForm() = default;

void TJobChangePrinterForm::buildScreen()
{
    printerList = new QComboBox(this);
    printerList->addItems(reports::installedPrinterNames());
    printerList->setCurrentIndex(printerList->count() > 0 ? 0 : -1);
    ui::colourWhileFocused(printerList);
    printerStatus = new QLabel(this);

    auto* buttons = new QHBoxLayout;
    auto button = [&](const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setAutoDefault(false);
        buttons->addWidget(b);
        return b;
    };
    selectButton = button(QStringLiteral("Select F2"));
    printButton = button(QStringLiteral("Print F7"));
    previewButton = button(QStringLiteral("Preview F8"));
    buttons->addStretch();
    exitButton = button(QStringLiteral("E&xit"));
    connect(selectButton, &QPushButton::clicked, this, &TJobChangePrinterForm::SetDefaultPrinter1);
    connect(printButton, &QPushButton::clicked, this, &TJobChangePrinterForm::PrintInvoice);
    connect(previewButton, &QPushButton::clicked, this, &TJobChangePrinterForm::PreviewInvoice);
    connect(exitButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ui::newCaption(QStringLiteral("Select printer"), printerList, this));
    layout->addWidget(printerList);
    layout->addWidget(printerStatus);
    layout->addWidget(buildPrinterKinds());
    for (QGroupBox* group : sizeGroups)
        layout->addWidget(group);
    layout->addStretch();
    layout->addLayout(buttons);
    showPrinterKind(0);
    resize(460, 340);
}

void TJobChangePrinterForm::proposeLabelPrinter()
{
    // The list holds the installed printers in the order their indexes count them.
    const int index = printerList->findText(core::labelPrinterSetting(settingsFile()));
    if (index < 0)
        return;
    printerList->setCurrentIndex(index);
    iCurrPrntIndx = index;
}

QGroupBox* TJobChangePrinterForm::buildPrinterKinds()
{
    const auto& layouts = jobTicketLayouts();
    printerKindGroup = new QGroupBox(QStringLiteral("  Printer  "), this);
    auto* kinds = new QHBoxLayout(printerKindGroup);
    for (int kind = 0; kind < kJobTicketPrinterKinds; ++kind) {
        const JobTicketLayout& first = layouts[size_t(kind * kJobTicketSizesPerKind)];
        printerKinds[kind] = new QRadioButton(QString::fromLatin1(first.printerKind), printerKindGroup);
        kinds->addWidget(printerKinds[kind]);
        connect(printerKinds[kind], &QRadioButton::toggled, this, [this, kind](bool on) {
            if (on)
                showPrinterKind(kind);
        });

        sizeGroups[kind] = new QGroupBox(QString::fromLatin1(first.sizeGroupCaption), this);
        auto* items = new QVBoxLayout(sizeGroups[kind]);
        for (int size = 0; size < kJobTicketSizesPerKind; ++size) {
            const JobTicketLayout& layout = layouts[size_t(kind * kJobTicketSizesPerKind + size)];
            sizes[kind][size] = new QRadioButton(QString::fromLatin1(layout.sizeItem), sizeGroups[kind]);
            items->addWidget(sizes[kind][size]);
            connect(sizes[kind][size], &QRadioButton::clicked, this, [this, size] { iSelPntr = size; });
        }
        sizes[kind][0]->setChecked(true);
    }
    printerKinds[0]->setChecked(true);
    return printerKindGroup;
}

void TJobChangePrinterForm::GetDfltPrinter()
{
    const QString name = QPrinterInfo::defaultPrinterName();
    printerStatus->setText(name.isEmpty() ? QStringLiteral("No default printer set.")
                                          : QStringLiteral("Current default printer is : ") + name);
}

int TJobChangePrinterForm::shownPrinterKind() const
{
    for (int kind = 0; kind < kJobTicketPrinterKinds; ++kind)
        if (printerKinds[kind]->isChecked())
            return kind;
    return 0;
}

void TJobChangePrinterForm::showPrinterKind(int kind)
{
    for (int other = 0; other < kJobTicketPrinterKinds; ++other)
        sizeGroups[other]->setVisible(other == kind);
}

void TJobChangePrinterForm::showRememberedSize()
{
    sizes[shownPrinterKind()][iSelPntr]->setChecked(true);
}

JobTicketKind TJobChangePrinterForm::chosenTicket() const
{
    const int kind = shownPrinterKind();
    const int size = sizes[kind][1]->isChecked() ? 1 : 0;
    return jobTicketKindAt(kind, size);
}

void TJobChangePrinterForm::SetDefaultPrinter1()
{
    const int index = printerList->currentIndex();
    if (index < 0)
        return;
    reports::setCurrentPrinterIndex(index);
    iCurrPrntIndx = index;
    sNewPrinter = printerList->currentText();
    printerStatus->setText(QStringLiteral("Current printer is:  ") + sNewPrinter);
}

void TJobChangePrinterForm::PrintInvoice() { runTicket(false); }

void TJobChangePrinterForm::PreviewInvoice() { runTicket(true); }

void TJobChangePrinterForm::runTicket(bool preview)
{
    if (reports::refuseWhilePreviewOpen(jobTicketCaption(), this) || !isOpen())
        return;
    // Until "Select F2" chooses one, the tickets go to the printer shown selected at opening:
    // the settings' label printer, or else printer 0, the list's first entry. With no printer
    // installed there is no printer 0, and printing says so.
    const JobTicketInput input{iCoyCode, sJobNo, sNewPrinter, iCurrPrntIndx};
    try {
        std::unique_ptr<reports::Report> ticket = jobTicketReport(chosenTicket(), connection().folder(), input);
        if (!preview)
            ticket->print(this);
        else if (auto* window = reports::showPreview(std::move(ticket), this))
            connect(window, &reports::ReportPreviewWindow::closed, this, &TJobChangePrinterForm::showRememberedSize);
    } catch (const engine::EngineError& e) {
        ui::showError(this, e);
    }
    showRememberedSize();
}

}  // namespace brevant::jobs
