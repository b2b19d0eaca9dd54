#include "jobs/TWorkTypeForm.h"

#include "data/JobTables.h"
#include "jobs/WorkTypeListColumns.h"
#include "ui/common/HelpTopic.h"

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
    ui::attachHelpTopic(this, QStringLiteral("work-types.md"));
}

}  // namespace brevant::jobs
