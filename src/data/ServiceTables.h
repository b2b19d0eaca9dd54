#pragma once

// Services ("reasons"): the services a company books customers in for (VRSERVICE), the one
// standard service menu a service may have (VRSERVMENU, the header) and the menu's items
// (VRMENU).

#include "data/TableDefinition.h"

#include <vector>

namespace brevant::data {

namespace vrservice {
inline constexpr const char* kTable = "VRSERVICE";
inline constexpr const char* kFile = "VRService.dbf";
inline constexpr const char* COYCODE = "COYCODE";
inline constexpr const char* SERVCODE = "SERVCODE";
inline constexpr const char* SERVDESCR = "SERVDESCR";
inline constexpr const char* STARTTIME = "STARTTIME";
inline constexpr const char* STOPTIME = "STOPTIME";
inline constexpr const char* HASMENU = "HASMENU";
inline constexpr const char* SERVTYPE = "SERVTYPE";
}  // namespace vrservice

namespace vrservmenu {
inline constexpr const char* kTable = "VRSERVMENU";
inline constexpr const char* kFile = "VRServMenu.dbf";
inline constexpr const char* COYCODE = "COYCODE";
inline constexpr const char* SERVICE = "SERVICE";
inline constexpr const char* MENDESC = "MENDESC";
inline constexpr const char* MENUID = "MENUID";
}  // namespace vrservmenu

namespace vrmenu {
inline constexpr const char* kTable = "VRMENU";
inline constexpr const char* kFile = "VRMenu.dbf";
inline constexpr const char* COYCODE = "COYCODE";
inline constexpr const char* SERVCODE = "SERVCODE";
inline constexpr const char* MENUID = "MENUID";
inline constexpr const char* MATCODE = "MATCODE";
inline constexpr const char* MENDESC = "MENDESC";
inline constexpr const char* CURRENT = "CURRENT";
inline constexpr const char* SPECIAL = "SPECIAL";
inline constexpr const char* DISCOUNT = "DISCOUNT";
inline constexpr const char* KITCHENPR = "KITCHENPR";
}  // namespace vrmenu

std::vector<TableDefinition> serviceTables();

}  // namespace brevant::data
