#include "engine/SqlTableModule.h"

#include "engine/Table.h"

#include <algorithm>

namespace brevant::engine {

void StatementReads::enrol(Table& table) { tables_.push_back(&table); }

void StatementReads::forget(Table& table)
{
    table.releaseStatementHold();
    tables_.erase(std::remove(tables_.begin(), tables_.end(), &table), tables_.end());
}

void StatementReads::endStatement()
{
    for (Table* table : tables_)
        table->releaseStatementHold();
    tables_.clear();
    error_.reset();
}

void StatementReads::keepError(const std::exception& error)
{
    if (const auto* engineError = dynamic_cast<const EngineError*>(&error))
        error_.emplace(*engineError);
}

std::optional<EngineError> StatementReads::takeError()
{
    std::optional<EngineError> error = std::move(error_);
    error_.reset();
    return error;
}

}  // namespace brevant::engine
