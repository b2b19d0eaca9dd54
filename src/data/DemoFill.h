#pragma once

// The demo rows of each table group, written into tables that already exist (empty) in the
// folder. Called in this order by createDemoFolder: control, staff, services, customers, jobs,
// stock, bookings.

#include "engine/DateTime.h"

#include <filesystem>

namespace brevant::data {

void fillControlDemo(const std::filesystem::path& folder, const engine::Date& today);
void fillStaffDemo(const std::filesystem::path& folder, const engine::Date& today);
void fillServiceDemo(const std::filesystem::path& folder, const engine::Date& today);
void fillCustomerDemo(const std::filesystem::path& folder, const engine::Date& today);
void fillJobDemo(const std::filesystem::path& folder, const engine::Date& today);
void fillStockDemo(const std::filesystem::path& folder, const engine::Date& today);
void fillBookingDemo(const std::filesystem::path& folder, const engine::Date& today);

}  // namespace brevant::data
