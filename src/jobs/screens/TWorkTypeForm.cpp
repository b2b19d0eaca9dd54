#include "jobs/screens/TWorkTypeForm.h"

#include "data/JobTables.h"
#include "jobs/screens/WorkTypeListColumns.h"

namespace brevant::jobs {

TWorkTypeForm::TWorkTypeForm(QString dataFolder, QString settingsFile, QWidget* parent)
    : ui::PickList(std::move(dataFolder), std::move(settingsFile),
                   {.placementSection = QStringLiteral("WorkTypeForm"),
                    .listName = QStringLiteral("Work types"),
                    .helpPage = QStringLiteral("work-types.md"),
                    .columns = workTypeListColumns(),
                    .statement = workTypeListStatement(),
                    .codeOf = ui::trimmedCode(data::jobtype::TYPECODE),
                    .caption = ui::fixedCaption(QStringLiteral("View/Select Work Types"))},
                   parent)
{
}

}  // namespace brevant::jobs
