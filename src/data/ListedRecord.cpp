#include "data/ListedRecord.h"

#include <string_view>

namespace brevant::data {

namespace {

std::string_view withoutTrailingBlanks(std::string_view text)
{
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

bool isNumber(const engine::Value& value)
{
    using Kind = engine::Value::Kind;
    return value.kind() == Kind::Integer || value.kind() == Kind::Double || value.kind() == Kind::Currency;
}

bool holds(const engine::Value& stored, const engine::Value& listed)
{
    if (isNumber(stored) && isNumber(listed))
        return stored.asDouble() == listed.asDouble();
    if (stored.kind() == engine::Value::Kind::Text || listed.kind() == engine::Value::Kind::Text) {
        const std::string a = stored.asString(), b = listed.asString();
        return withoutTrailingBlanks(a) == withoutTrailingBlanks(b);
    }
    return stored == listed;
}

}  // namespace

bool goToListedRecord(engine::Table& table, const ListedRecord& listed)
{
    if (listed.recno == 0 || !table.go(listed.recno) || table.isDeleted())
        return false;
    for (const auto& [column, value] : listed.identity)
        if (!holds(table.value(column), value))
            return false;
    return true;
}

ListedRecord listedRecordOf(const engine::Table& table, std::initializer_list<const char*> identity)
{
    ListedRecord listed{table.recno(), {}};
    for (const char* column : identity)
        listed.identity.emplace_back(column, table.value(column));
    return listed;
}

}  // namespace brevant::data
