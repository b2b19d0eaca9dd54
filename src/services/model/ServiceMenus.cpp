#include "services/model/ServiceMenus.h"

#include "core/TextValue.h"
#include "core/ValueChecks.h"
#include "data/CompanyContext.h"
#include "data/FolderSides.h"
#include "data/ServiceTables.h"
#include "engine/EngineError.h"
#include "services/model/ServiceList.h"
#include "services/model/ServiceLookup.h"

namespace brevant::services {

namespace {

constexpr int kItemServiceCodeWidth = 25;  // SERVCODE of VRMENU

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

void cancelPending(engine::Table& table)
{
    if (table.state() != engine::Table::State::Browse)
        table.cancel();
}

}  // namespace

MenuItems menuItemsOf(const std::filesystem::path& dataFolder)
{
    return data::folderSides(dataFolder).jobSide ? MenuItems::Descriptions : MenuItems::StockItems;
}

const std::string& menuHeadersStatement()
{
    static const std::string statement = "SELECT *, _RECNO FROM VRSERVMENU\n"
                                         "WHERE COYCODE =:iCoyCode";
    return statement;
}

const std::string& menuItemsStatement()
{
    static const std::string statement = "SELECT *, _RECNO FROM VRMENU\n"
                                         "WHERE COYCODE =:iCoyCode\n"
                                         "AND SERVCODE =:sServCode";
    return statement;
}

engine::SqlParameters menuItemsParameters(int iCoyCode, const QString& serviceCode)
{
    engine::SqlParameters parameters;
    data::setCompany(parameters, iCoyCode).set("sServCode", core::textValue(menuItemServiceCode(serviceCode)));
    return parameters;
}

QString menuItemServiceCode(const QString& serviceCode)
{
    return core::withoutTrailingBlanks(serviceCode.left(kItemServiceCodeWidth));
}

std::optional<QString> menuServiceDescription(engine::SqlDatabase& database, MenuItems kind, int iCoyCode,
                                              const QString& serviceCode)
{
    const auto found =
        findService(database, iCoyCode, serviceCode, kind == MenuItems::Descriptions ? kServiceType : nullptr);
    if (!found)
        return std::nullopt;
    return found->storedDescription;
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

std::optional<MenuWrite> checkMenuHeader(engine::SqlDatabase& database, MenuItems kind, int iCoyCode,
                                         const QString& serviceCode, bool adding)
{
    if (serviceCode.isEmpty())
        return MenuWrite::refused({}, MenuField::Service);
    if (!adding)
        return std::nullopt;  // an edited menu keeps its service
    if (!menuServiceDescription(database, kind, iCoyCode, serviceCode))
        return MenuWrite::refused(kNoSuchReason, MenuField::Service);
    if (CheckMenuDupl(database, iCoyCode, serviceCode))
        return MenuWrite::refused(kAlreadyHasMenu, MenuField::Service);
    return std::nullopt;
}

MenuWrite SaveMenu(engine::Table& headers, int iCoyCode, const QString& serviceCode, const QString& description,
                   std::optional<uint32_t> editRecord)
{
    using namespace data::vrservmenu;
    try {
        if (!beginChange(headers, editRecord))
            return MenuWrite::refused(kSaveWentWrong);
        headers.postChange([&] {
            if (!editRecord) {
                headers.setValue(COYCODE, engine::Value(iCoyCode));
                headers.setValue(SERVICE, core::textValue(serviceCode));
            }
            headers.setValue(MENDESC, core::textValue(description));
        });
        return MenuWrite::written(headers.recno());
    } catch (const engine::EngineError& e) {
        cancelPending(headers);
        return MenuWrite::failed(e, kSaveWentWrong);
    }
}

MenuStep UpdateMenuStat(engine::Table& services, MenuItems kind, int iCoyCode, const QString& serviceCode,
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
            return MenuStep::written(services.recno());
        }
        return MenuStep::refused({});
    } catch (const engine::EngineError& e) {
        cancelPending(services);
        return MenuStep::failed(e);
    }
}

std::vector<uint32_t> menuItemRecords(engine::SqlDatabase& database, int iCoyCode, const QString& serviceCode)
{
    const auto found = database.query(menuItemsStatement(), menuItemsParameters(iCoyCode, serviceCode));
    const int recno = found.columnIndex("_RECNO");
    std::vector<uint32_t> records;
    for (const auto& row : found.rows)
        records.push_back(uint32_t(row[size_t(recno)].asInt()));
    return records;
}

std::vector<QString> menuItemCodes(engine::SqlDatabase& database, int iCoyCode, const QString& serviceCode)
{
    const auto found = database.query(menuItemsStatement(), menuItemsParameters(iCoyCode, serviceCode));
    std::vector<QString> codes;
    for (size_t row = 0; row < found.rows.size(); ++row)
        codes.push_back(core::withoutTrailingBlanks(core::cellText(found, row, data::vrmenu::MATCODE)));
    return codes;
}

MenuStep DeleteMenuDetails(engine::Table& items, const std::vector<uint32_t>& records)
{
    try {
        for (uint32_t recno : records) {
            if (!goToLive(items, recno))
                continue;  // already gone
            items.remove();
        }
        return MenuStep::written();
    } catch (const engine::EngineError& e) {
        return MenuStep::failed(e);
    }
}

MenuStep deleteMenuItem(engine::Table& items, std::optional<uint32_t> item)
{
    try {
        if (!item || !goToLive(items, *item))
            return MenuStep::refused(kItemNotDeleted);
        items.remove();
        return MenuStep::written(*item);
    } catch (const engine::EngineError& e) {
        return MenuStep::failed(e, kItemNotDeleted);
    }
}

MenuStep deleteMenu(engine::SqlDatabase& database, engine::Table& headers, engine::Table& items,
                    engine::Table& services, MenuItems kind, int iCoyCode, uint32_t headerRecord)
{
    using namespace data::vrservmenu;
    try {
        if (!goToLive(headers, headerRecord) || headers.value(COYCODE).asInt() != iCoyCode)
            return MenuStep::refused(kMenuNotDeleted);
        const QString serviceCode = core::storedText(headers, SERVICE);
        const MenuStep details = DeleteMenuDetails(items, menuItemRecords(database, iCoyCode, serviceCode));
        if (details.isFailed())
            return MenuStep::failed(*details.error(), kMenuNotDeleted);
        // The menu goes whether or not its service's mark could be cleared.
        UpdateMenuStat(services, kind, iCoyCode, serviceCode, QStringLiteral("DEL"));
        if (!goToLive(headers, headerRecord))
            return MenuStep::refused(kMenuNotDeleted);
        headers.remove();
        return MenuStep::written(headerRecord);
    } catch (const engine::EngineError& e) {
        return MenuStep::failed(e, kMenuNotDeleted);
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

std::optional<ItemWrite> checkMenuItem(MenuItems kind, const MenuItemEntry& entry, bool adding,
                                       const std::vector<QString>& menuCodes)
{
    if (kind == MenuItems::Descriptions) {
        if (core::withoutTrailingBlanks(entry.description).isEmpty())
            return ItemWrite::refused(kNoDescription, ItemField::Description);
        return std::nullopt;
    }
    const QString code = core::withoutTrailingBlanks(entry.code);
    if (code.isEmpty())
        return ItemWrite::refused(kNoItemCode, ItemField::Code);
    if (adding && !CheckDupitem(menuCodes, code))
        return ItemWrite::refused(kItemTwice, ItemField::Code);
    return std::nullopt;
}

ItemWrite SaveMenuDetails(engine::Table& items, MenuItems kind, int iCoyCode, const QString& serviceCode,
                          int64_t menuId, const MenuItemEntry& entry, std::optional<uint32_t> editRecord)
{
    using namespace data::vrmenu;
    std::optional<int> units;
    if (kind == MenuItems::StockItems) {
        units = wholeUnits(entry.units);
        if (!units)
            return ItemWrite::refused(
                kSaveWentWrong, ItemField::Units,
                core::numberRefusal(entry.units, core::NumberKind::Whole, kUnitsField).value_or(QString()));
    }
    try {
        if (!beginChange(items, editRecord))
            return ItemWrite::refused(kSaveWentWrong);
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
        return ItemWrite::written(items.recno());
    } catch (const engine::EngineError& e) {
        cancelPending(items);
        return ItemWrite::failed(e, kSaveWentWrong);
    }
}

}  // namespace brevant::services
