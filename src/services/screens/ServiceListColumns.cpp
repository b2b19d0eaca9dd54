#include "services/screens/ServiceListColumns.h"

#include "data/ServiceTables.h"

namespace brevant::services {

std::vector<ui::ListColumn> serviceListColumns(const QString& codeTitle)
{
    using namespace data::vrservice;
    const auto withoutPadding = core::CellFormat::text(core::CellFormat::Blanks::TrailingDropped);
    return {
        {.title = codeTitle, .resultColumn = SERVCODE, .format = withoutPadding},
        {.title = QStringLiteral("Description"), .resultColumn = SERVDESCR, .format = withoutPadding},
    };
}

}  // namespace brevant::services
