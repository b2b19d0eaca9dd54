#pragma once

// Standard service menus without their screen: which kind of item a folder's menus hold, the
// menus' list statements, what a header or an item save refuses (with the field to focus), and
// the writes to VRSERVMENU (headers), VRMENU (items) and HASMENU of VRSERVICE, each answering
// with the one result of every write (the engine's words with its failures). The two menu
// screens map their fields to and from these.

#include "core/WriteResult.h"
#include "engine/SqlDatabase.h"
#include "engine/Table.h"

#include <QString>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace brevant::services {

// Folders with the job side (TIMCODE) keep free descriptions as items and build menus only
// for "POS" services; the others keep stock items and build menus for any service.
enum class MenuItems { Descriptions, StockItems };
MenuItems menuItemsOf(const std::filesystem::path& dataFolder);

inline const QString kNoSuchReason = QStringLiteral("That reason has not been created.");
inline const QString kAlreadyHasMenu = QStringLiteral("This reason already has set items.");
inline const QString kSaveWentWrong = QStringLiteral("Something went wrong. Cancel and try again.");
inline const QString kNothingToDelete = QStringLiteral("No reason has been set up.  So nothing to delete.");
inline const QString kMenuNotDeleted = QStringLiteral("Could not delete the reason.  Was someone else accessing it?");
inline const QString kItemNotDeleted =
    QStringLiteral("Could not delete the item.  Either there was no item or someone else is accessing it.");
inline const QString kNoDescription = QStringLiteral("Please include a description.");
inline const QString kNoItemCode = QStringLiteral("Please enter, or select, an item code.");
inline const QString kItemNotFound = QStringLiteral("Could not find this item.");
inline const QString kItemTwice = QStringLiteral("This item is already part of the service reason.");
// The units field as its refusal names it, under kSaveWentWrong.
inline const QString kUnitsField = QStringLiteral("No. of items");

// A header's fields, and an item's.
enum class MenuField { Service, Description };
enum class ItemField { Code, Description, Units };
using MenuWrite = core::WriteResult<MenuField>;
using ItemWrite = core::WriteResult<ItemField>;
using MenuStep = core::WriteResult<core::NoField>;

// The company's menu headers (":iCoyCode"), and the items of one service's menu (":iCoyCode",
// ":sServCode", the item service code), in table order with their record numbers.
const std::string& menuHeadersStatement();
const std::string& menuItemsStatement();
engine::SqlParameters menuItemsParameters(int iCoyCode, const QString& serviceCode);

// VRMENU keeps 25 characters of a service code (VRSERVICE and VRSERVMENU keep 30): the code an
// item of the service's menu carries, and by which the menu's items are found.
QString menuItemServiceCode(const QString& serviceCode);

// The description of the service a menu may be built for (exact, case-sensitive code among the
// company's services, "POS" ones only where items are descriptions), or nothing.
std::optional<QString> menuServiceDescription(engine::SqlDatabase& database, MenuItems kind, int iCoyCode,
                                              const QString& serviceCode);

// True when the company already has a menu header for the service. A service has at most one
// menu, whatever kind of items it holds and whether it has any yet.
bool CheckMenuDupl(engine::SqlDatabase& database, int iCoyCode, const QString& serviceCode);

// Why a header cannot be saved: an empty code (refused without a word), a code that is no
// service, a service that already has a menu (only when adding). Nothing when it may be written.
std::optional<MenuWrite> checkMenuHeader(engine::SqlDatabase& database, MenuItems kind, int iCoyCode,
                                         const QString& serviceCode, bool adding);

// Writes a header: a new one (`editRecord` empty) gets the company and the service code, and the
// table gives it its MENUID; every save writes the description. Answers the header's record;
// anything not written is cancelled.
MenuWrite SaveMenu(engine::Table& headers, int iCoyCode, const QString& serviceCode, const QString& description,
                   std::optional<uint32_t> editRecord);

// HASMENU of the company's service `serviceCode` ("POS" only where items are descriptions):
// "CH" sets it to 1, "DEL" to 0. Exactly one service is changed, the first found in table
// order; refused without a word when there is none. The header or the deletion stands whatever
// this answers.
MenuStep UpdateMenuStat(engine::Table& services, MenuItems kind, int iCoyCode, const QString& serviceCode,
                        const QString& status);

// The record numbers of the company's items of the service's menu, in table order.
std::vector<uint32_t> menuItemRecords(engine::SqlDatabase& database, int iCoyCode, const QString& serviceCode);

// The stock codes (MATCODE) of the items of the service's menu, in table order.
std::vector<QString> menuItemCodes(engine::SqlDatabase& database, int iCoyCode, const QString& serviceCode);

// Deletes the items (records of VRMENU) one by one; a failure stops it.
MenuStep DeleteMenuDetails(engine::Table& items, const std::vector<uint32_t>& records);

// Deletes one item (record `item` of VRMENU); refused when there is none.
MenuStep deleteMenuItem(engine::Table& items, std::optional<uint32_t> item);

// Deletes a menu: its items first (stopping at a failure, which leaves the header), then
// HASMENU of its service cleared, then the header (record `headerRecord` of VRSERVMENU).
MenuStep deleteMenu(engine::SqlDatabase& database, engine::Table& headers, engine::Table& items,
                    engine::Table& services, MenuItems kind, int iCoyCode, uint32_t headerRecord);

// What the item panel holds.
struct MenuItemEntry {
    QString code;         // MATCODE, stock items only
    QString description;  // MENDESC
    QString units;        // CURRENT as typed, stock items only
};

// Why an item cannot be saved: no description (description items); no code, or a code already
// in the menu when adding (stock items). `menuCodes` are the MATCODEs of the menu's items
// (menuItemCodes). Nothing when it may be written.
std::optional<ItemWrite> checkMenuItem(MenuItems kind, const MenuItemEntry& entry, bool adding,
                                       const std::vector<QString>& menuCodes);

// True when no code of the menu equals `code` exactly.
bool CheckDupitem(const std::vector<QString>& menuCodes, const QString& code);

// The number of units as a whole number, or nothing ("2.5", "", "two").
std::optional<int> wholeUnits(const QString& typed);

// Writes an item: a new one (`editRecord` empty) gets the company, the menu's service code (25
// characters), the header's MENUID and, for stock items, the stock code; every save writes the
// description, for stock items the units, and KITCHENPR 0. Answers the item's record; units that
// are not a whole number are refused as a failed save, the field named under its sentence;
// anything not written is cancelled.
ItemWrite SaveMenuDetails(engine::Table& items, MenuItems kind, int iCoyCode, const QString& serviceCode,
                          int64_t menuId, const MenuItemEntry& entry, std::optional<uint32_t> editRecord);

}  // namespace brevant::services
