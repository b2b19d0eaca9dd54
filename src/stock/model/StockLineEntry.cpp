#include "stock/model/StockLineEntry.h"
#include "stock/model/StockLineLookup.h"

#include "core/TextValue.h"
#include "data/StockTables.h"
#include "engine/EngineError.h"
#include "engine/Table.h"

namespace brevant::stock {

QString lineCodeOf(const StockLineEntry& entry) { return entry.code.trimmed(); }

QString stockLineKey(const QString& lineCode, int iCoyCode)
{
    return lineCode + QLatin1Char('-') + QString::number(iCoyCode);
}

std::optional<LineRefusal> checkStockLineEntry(engine::SqlDatabase& folder, int iCoyCode, const StockLineEntry& entry,
                                               bool adding)
{
    const QString code = lineCodeOf(entry);
    if (code.isEmpty())
        return LineRefusal{kNeedLineCode, false};
    if (adding && stockLineExists(folder, iCoyCode, code))
        return LineRefusal{kDuplicateLine, true};
    return std::nullopt;
}

bool writeStockLine(engine::Table& lines, const StockLineEntry& entry, int iCoyCode, bool adding)
{
    using namespace data::stkline;
    try {
        if (adding)
            lines.insert();
        else
            lines.edit();
        lines.postChange([&] {
            if (adding) {
                const QString code = lineCodeOf(entry);
                lines.setValue(COYCODE, engine::Value(iCoyCode));
                lines.setValue(STKCOY, core::textValue(stockLineKey(code, iCoyCode)));
                lines.setValue(CNTRLCODE, core::textValue(code));
            }
            lines.setValue(STKDESC, core::textValue(entry.description));
        });
        return true;
    } catch (const engine::EngineError&) {
        return false;
    }
}

}  // namespace brevant::stock
