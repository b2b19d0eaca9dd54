#include "jobs/reports/JobTicketReport.h"

#include "core/TextValue.h"
#include "data/CompanyContext.h"
#include "data/JobTables.h"
#include "engine/SqlDatabase.h"
#include "jobs/reports/JobBarCodeItem.h"

namespace brevant::jobs {

namespace {

const char* const kJob = "SELECT * FROM CLIJOBS WHERE COYCODE =:iCoyCode AND JOBNO =:sJobNo";

// Quarter-turned clockwise, so that the label reads from top to bottom.
constexpr int kTopToBottom = 270;

}  // namespace

std::unique_ptr<reports::Report> jobTicketReport(JobTicketKind kind, const std::filesystem::path& folder,
                                                 const JobTicketInput& input)
{
    using reports::BandKind;
    const JobTicketLayout& layout = jobTicketLayout(kind);
    auto report = std::make_unique<reports::Report>();
    const double margin = layout.marginMm;
    report->page = reports::PageSetup::custom(layout.widthMm, layout.heightMm, {margin, margin, margin, 0});
    report->caption = jobTicketCaption();
    report->printerIndex = input.iPrinter;

    // One label per job row: the whole of the page inside the margins.
    reports::ReportBand& label = report->addBand(BandKind::Detail, layout.heightMm - margin);
    reports::ReportItem& code = label.addDataText(layout.jobCodeBox, data::clijobs::JOBNO);
    code.font.setBold(true);
    code.font.setPointSizeF(layout.jobCodePoints);
    reports::ReportItem& description = label.addMemoField(layout.descriptionBox, data::clijobs::DESC, false);
    description.font.setPointSizeF(layout.descriptionPoints);
    auto barCode = std::make_shared<JobBarCodeItem>(label, layout.barCodeBox, layout.digits, layout.stretchedBars);
    if (layout.turned)
        code.turnDegrees = description.turnDegrees = barCode->item().turnDegrees = kTopToBottom;
    label.beforePrint = [barCode](reports::BandPrint& print) {
        barCode->setBarcode(print.row.text(data::clijobs::CLIJOBNO));
    };

    engine::SqlDatabase& database = report->openOwnConnection(folder);
    report->beforePrint = [&database, input](reports::Report& self) {
        engine::SqlParameters parameters;
        data::setCompany(parameters, input.iCoyCode).set("sJobNo", core::textValue(input.sJobNo));
        self.setDataSet(database.query(kJob, parameters));
    };
    return report;
}

std::optional<JobTicketKind> jobTicketKindNamed(const QString& name)
{
    for (const JobTicketLayout& layout : jobTicketLayouts())
        if (name == QLatin1String(layout.commandName))
            return layout.kind;
    return std::nullopt;
}

QStringList jobTicketKindNames()
{
    QStringList names;
    for (const JobTicketLayout& layout : jobTicketLayouts())
        names << QLatin1String(layout.commandName);
    return names;
}

QString jobTicketCaption()
{
    return QStringLiteral("Label");
}

}  // namespace brevant::jobs
