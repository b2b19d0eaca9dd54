#include "stock/model/StockLineEntry.h"

#include "core/TextValue.h"
#include "data/StockTables.h"
#include "data/UniqueInsert.h"
#include "engine/EngineError.h"
#include "engine/SqlDatabase.h"
#include "engine/Table.h"
#include "stock/model/StockLineLookup.h"

namespace brevant::stock {

namespace {

LineWrite failedSave(engine::Table* lines, const engine::EngineError& e)
{
    if (lines && lines->state() != engine::Table::State::Browse)
        lines->cancel();
    return LineWrite::failed(e, kLineNotSaved);
}

}  // namespace

QString lineCodeOf(const StockLineEntry& entry) { return entry.code.trimmed(); }

QString stockLineKey(const QString& lineCode, int iCoyCode)
{
    return lineCode + QLatin1Char('-') + QString::number(iCoyCode);
}

std::optional<data::ListedRecord> shownStockLine(const engine::Table& companyLines)
{
    using namespace data::stkline;
    if (companyLines.isEmpty() || companyLines.eof() || companyLines.recno() == 0)
        return std::nullopt;
    return data::ListedRecord{companyLines.recno(),
                              {{COYCODE, companyLines.value(COYCODE)}, {CNTRLCODE, companyLines.value(CNTRLCODE)}}};
}

std::optional<LineWrite> checkStockLineEntry(engine::SqlDatabase& folder, int iCoyCode, const StockLineEntry& entry,
                                             bool adding)
{
    const QString code = lineCodeOf(entry);
    if (code.isEmpty())
        return LineWrite::refused(kNeedLineCode, LineField::Code);
    if (adding && stockLineExists(folder, iCoyCode, code))
        return LineWrite::refused(kDuplicateLine, LineField::Code);
    return std::nullopt;
}

LineWrite addStockLine(const std::filesystem::path& folder, int iCoyCode, const StockLineEntry& entry)
{
    using namespace data::stkline;
    std::unique_ptr<engine::Table> lines;
    const QString code = lineCodeOf(entry);
    if (code.isEmpty())
        return LineWrite::refused(kNeedLineCode, LineField::Code);
    try {
        // The table first: one another workstation keeps to itself says so in its own words.
        lines = engine::Table::open(folder, kTable);
        engine::SqlDatabase readers(folder);
        if (auto refusal = checkStockLineEntry(readers, iCoyCode, entry, true))
            return *refusal;
        lines->insert();
        lines->setValue(COYCODE, engine::Value(iCoyCode));
        lines->setValue(STKCOY, core::textValue(stockLineKey(code, iCoyCode)));
        lines->setValue(CNTRLCODE, core::textValue(code));
        lines->setValue(STKDESC, core::textValue(entry.description));
        if (!data::postInsertUnlessTaken(*lines, [&] { return stockLineExists(readers, iCoyCode, code); }))
            return LineWrite::refused(kDuplicateLine, LineField::Code);
        return LineWrite::written(lines->recno());
    } catch (const engine::EngineError& e) {
        return failedSave(lines.get(), e);
    }
}

LineWrite changeStockLine(const std::filesystem::path& folder, const StockLineEntry& entry,
                          const std::optional<data::ListedRecord>& shown)
{
    std::unique_ptr<engine::Table> lines;
    if (lineCodeOf(entry).isEmpty())
        return LineWrite::refused(kNeedLineCode, LineField::Code);
    try {
        lines = engine::Table::open(folder, data::stkline::kTable);
        if (!shown || !data::goToListedRecord(*lines, *shown))
            return LineWrite::refused(kLineNotSaved, std::nullopt, kLineChangedMeanwhile);
        lines->edit();
        lines->setValue(data::stkline::STKDESC, core::textValue(entry.description));
        lines->post();
        return LineWrite::written(lines->recno());
    } catch (const engine::EngineError& e) {
        return failedSave(lines.get(), e);
    }
}

}  // namespace brevant::stock
