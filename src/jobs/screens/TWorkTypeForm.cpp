#include "jobs/screens/TWorkTypeForm.h"

#include "data/JobTables.h"
#include "jobs/screens/WorkTypeListColumns.h"

namespace brevant::jobs {

TWorkTypeForm::TWorkTypeForm(QString dataFolder, QString settingsFile, QWidget* parent)
    : ui::CompanyPickList(std::move(dataFolder), std::move(settingsFile),
                          {.placementSection = QStringLiteral("WorkTypeForm"),
                           .listName = QStringLiteral("Work types"),
                           .selectCaption = QStringLiteral("Select"),
                           .exitCaption = QStringLiteral("Exit"),
                           .columns = workTypeListColumns(),
                           .statement = workTypeListStatement(),
                           .codeColumn = data::jobtype::TYPECODE,
                           .caption = [](engine::SqlDatabase&, int) { return QStringLiteral("View/Select Work Types"); }},
                          parent)
{
}

}  // namespace brevant::jobs
