#pragma once

// The label printing screen: one job's ticket printed or previewed on a label printer chosen from
// the installed printers, in the layout of a label printer kind and label size. The job screen
// opens it window-modal with open(), given the company and the text of its job code field. The
// label printer of the settings file, when installed, is the one proposed.

#include "jobs/reports/JobTicketLayouts.h"
#include "ui/common/RecordScreen.h"

#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace brevant::jobs {

class TJobChangePrinterForm : public ui::RecordScreen {
public:
    explicit TJobChangePrinterForm(QString dataFolder, QWidget* parent = nullptr, const QString& settingsFile = {});
    ~TJobChangePrinterForm() override;

    // Set by the opener, with iCoyCode.
    QString sJobNo;  // may be empty: then nothing prints

    // The printer the tickets print to, as an index in the installed printers, and its name once
    // "Select F2" chose it.
    int iCurrPrntIndx = 0;
    QString sNewPrinter;
    // The label size last clicked in any size choice, from 0.
    int iSelPntr = 0;

    void SetDefaultPrinter1();  // "Select F2"
    void PrintInvoice();        // "Print F7"
    void PreviewInvoice();      // "Preview F8": returns when the preview window closes

    // The ticket the shown choices name.
    JobTicketKind chosenTicket() const;

    QComboBox* printerList = nullptr;
    QLabel* printerStatus = nullptr;
    QGroupBox* printerKindGroup = nullptr;
    std::array<QRadioButton*, kJobTicketPrinterKinds> printerKinds{};
    std::array<QGroupBox*, kJobTicketPrinterKinds> sizeGroups{};
    std::array<std::array<QRadioButton*, kJobTicketSizesPerKind>, kJobTicketPrinterKinds> sizes{};
    QPushButton* selectButton = nullptr;
    QPushButton* printButton = nullptr;
    QPushButton* previewButton = nullptr;
    QPushButton* exitButton = nullptr;

private:
    void buildScreen();
    void proposeLabelPrinter();
    QGroupBox* buildPrinterKinds();
    void GetDfltPrinter();
    int shownPrinterKind() const;
    void showPrinterKind(int kind);
    // Puts the remembered size into the shown size choice.
    void showRememberedSize();
    void runTicket(bool preview);
};

}  // namespace brevant::jobs
