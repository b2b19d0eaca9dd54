#include "services/model/ServiceMenus.h"

#include "core/TextValue.h"
#include "data/CompanyContext.h"
#include "data/FolderSides.h"
#include "data/ServiceTables.h"
#include "engine/EngineError.h"

namespace brevant::services {

namespace {

constexpr int kItemServiceCodeWidth = 25;  // SERVCODE of VRMENU
const char* const kServiceType = "POS";

bool goToLive(engine::Table& table, uint32_t recno)
{
    return table.go(recno) && !table.isDeleted();
}

// Starts the change of record `editRecord`, or an insert without one; false when the record is
// gone.
bool beginChange(engine::Table& table, std::optional<uint32_t> editRecord)
{
    if (!editRecord) {
        table.insert();
        return true;
    }
    if (!goToLive(table, *editRecord))
        return false;
    table.edit();
    return true;
}

}  // namespace

MenuItems menuItemsOf(const std::filesystem::path& dataFolder)
{
    return data::folderSides(dataFolder).jobSide ? MenuItems::Descriptions
                                                                      : MenuItems::StockItems;
}

QString menuItemServiceCode(const QString& serviceCode)
{
    return core::withoutTrailingBlanks(serviceCode.left(kItemServiceCodeWidth));
}

std::optional<QString> menuServiceDescription(engine::SqlDatabase& database, MenuItems kind, int iCoyCode,
                                              const QString& serviceCode)
{
    engine::SqlParameters parameters;
    data::setCompany(parameters, iCoyCode).set("sServCode", core::textValue(serviceCode));
    std::string sql = "SELECT SERVDESCR FROM VRSERVICE WHERE COYCODE =:iCoyCode AND SERVCODE =:sServCode";
    if (kind == MenuItems::Descriptions) {
        sql += " AND SERVTYPE =:sServType";
        parameters.set("sServType", engine::Value(kServiceType));
    }
    const auto found = database.query(sql, parameters);
    if (found.empty())
        return std::nullopt;
    return core::withoutTrailingBlanks(core::textOf(found.rows[0][0]));
}

bool CheckMenuDupl(engine::SqlDatabase& database, int iCoyCode, const QString& serviceCode)
{
    engine::SqlParameters parameters;
    data::setCompany(parameters, iCoyCode).set("sServCode", core::textValue(serviceCode));
    return database
               .query("SELECT COUNT(*) FROM VRSERVMENU WHERE COYCODE =:iCoyCode AND SERVICE =:sServCode", parameters)
               .rows[0][0]
               .asInt() > 0;
}

std::optional<MenuRefusal> checkMenuHeader(engine::SqlDatabase& database, MenuItems kind, int iCoyCode,
                                           const QString& serviceCode, bool adding)
{
    if (serviceCode.isEmpty())
        return MenuRefusal{};
    if (!adding)
        return std::nullopt;  // an edited menu keeps its service
    if (!menuServiceDescription(database, kind, iCoyCode, serviceCode))
        return MenuRefusal{kNoSuchReason};
    if (CheckMenuDupl(database, iCoyCode, serviceCode))
        return MenuRefusal{kAlreadyHasMenu};
    return std::nullopt;
}

std::optional<uint32_t> SaveMenu(engine::Table& headers, int iCoyCode, const QString& serviceCode,
                                 const QString& description, std::optional<uint32_t> editRecord)
{
    using namespace data::vrservmenu;
    try {
        if (!beginChange(headers, editRecord))
            return std::nullopt;
        headers.postChange([&] {
            if (!editRecord) {
                headers.setValue(COYCODE, engine::Value(iCoyCode));
                headers.setValue(SERVICE, core::textValue(serviceCode));
            }
            headers.setValue(MENDESC, core::textValue(description));
        });
        return headers.recno();
    } catch (const engine::EngineError&) {
        return std::nullopt;
    }
}

bool UpdateMenuStat(engine::Table& services, MenuItems kind, int iCoyCode, const QString& serviceCode,
                    const QString& status)
{
    using namespace data::vrservice;
    const int hasMenu = status == QStringLiteral("CH") ? 1 : 0;
    try {
        for (bool more = services.first(); more; more = services.next()) {
            if (services.value(COYCODE).asInt() != iCoyCode || core::storedText(services, SERVCODE) != serviceCode)
                continue;
            if (kind == MenuItems::Descriptions && core::storedText(services, SERVTYPE) != kServiceType)
                continue;
            services.edit();
            services.postChange([&] { services.setValue(HASMENU, engine::Value(hasMenu)); });
            return true;
        }
    } catch (const engine::EngineError&) {
        // The menu stands without its mark; nothing is said.
    }
    return false;
}

std::vector<uint32_t> menuItemRecords(engine::SqlDatabase& database, int iCoyCode, const QString& serviceCode)
{
    engine::SqlParameters parameters;
    data::setCompany(parameters, iCoyCode).set("sServCode", core::textValue(menuItemServiceCode(serviceCode)));
    const auto found = database.query("SELECT _RECNO FROM VRMENU\n"
                                      "WHERE COYCODE =:iCoyCode\n"
                                      "AND SERVCODE =:sServCode",
                                      parameters);
    std::vector<uint32_t> records;
    for (const auto& row : found.rows)
        records.push_back(uint32_t(row[0].asInt()));
    return records;
}

bool DeleteMenuDetails(engine::Table& items, const std::vector<uint32_t>& records)
{
    try {
        for (uint32_t recno : records) {
            if (!goToLive(items, recno))
                continue;  // already gone
            items.remove();
        }
        return true;
    } catch (const engine::EngineError&) {
        return false;
    }
}

bool deleteMenu(engine::SqlDatabase& database, engine::Table& headers, engine::Table& items,
                engine::Table& services, MenuItems kind, int iCoyCode, uint32_t headerRecord)
{
    using namespace data::vrservmenu;
    try {
        if (!goToLive(headers, headerRecord) || headers.value(COYCODE).asInt() != iCoyCode)
            return false;
        const QString serviceCode = core::storedText(headers, SERVICE);
        if (!DeleteMenuDetails(items, menuItemRecords(database, iCoyCode, serviceCode)))
            return false;
        UpdateMenuStat(services, kind, iCoyCode, serviceCode, QStringLiteral("DEL"));
        if (!goToLive(headers, headerRecord))
            return false;
        headers.remove();
        return true;
    } catch (const engine::EngineError&) {
        return false;
    }
}

bool CheckDupitem(const std::vector<QString>& menuCodes, const QString& code)
{
    for (const QString& existing : menuCodes)
        if (existing == code)
            return false;
    return true;
}

std::optional<int> wholeUnits(const QString& typed)
{
    bool ok = false;
    const int units = typed.trimmed().toInt(&ok);
    return ok ? std::optional<int>(units) : std::nullopt;
}

std::optional<ItemRefusal> checkMenuItem(MenuItems kind, const MenuItemEntry& entry, bool adding,
                                         const std::vector<QString>& menuCodes)
{
    if (kind == MenuItems::Descriptions) {
        if (core::withoutTrailingBlanks(entry.description).isEmpty())
            return ItemRefusal{kNoDescription};
        return std::nullopt;
    }
    const QString code = core::withoutTrailingBlanks(entry.code);
    if (code.isEmpty())
        return ItemRefusal{kNoItemCode, 2};
    if (adding && !CheckDupitem(menuCodes, code))
        return ItemRefusal{kItemTwice};
    return std::nullopt;
}

std::optional<uint32_t> SaveMenuDetails(engine::Table& items, MenuItems kind, int iCoyCode,
                                        const QString& serviceCode, int64_t menuId, const MenuItemEntry& entry,
                                        std::optional<uint32_t> editRecord)
{
    using namespace data::vrmenu;
    std::optional<int> units;
    if (kind == MenuItems::StockItems) {
        units = wholeUnits(entry.units);
        if (!units)
            return std::nullopt;
    }
    try {
        if (!beginChange(items, editRecord))
            return std::nullopt;
        items.postChange([&] {
            if (!editRecord) {
                items.setValue(COYCODE, engine::Value(iCoyCode));
                items.setValue(SERVCODE, core::textValue(menuItemServiceCode(serviceCode)));
                items.setValue(MENUID, engine::Value(menuId));
                if (kind == MenuItems::StockItems)
                    items.setValue(MATCODE, core::textValue(core::withoutTrailingBlanks(entry.code)));
            }
            items.setValue(MENDESC, core::textValue(entry.description));
            if (units)
                items.setValue(CURRENT, engine::Value(*units));
            items.setValue(KITCHENPR, engine::Value(0));
        });
        return items.recno();
    } catch (const engine::EngineError&) {
        return std::nullopt;
    }
}

}  // namespace brevant::services
