#pragma once

// The demo data folder: every table of a data folder, optional ones included, filled with a
// small believable business (two companies; the first is the one the program works on).

#include "engine/DateTime.h"

#include <filesystem>

namespace brevant::data {

// The identities the demo rows of different tables share, so that they refer to each other.
namespace demo {
inline constexpr int kCompany = 1;
inline constexpr int kOtherCompany = 2;
// Customers of company 1 (CLICODE); company 2 has "BAKER" and "COOPER".
inline constexpr const char* kCustomers[] = {"SMITH", "JONES", "NGATA", "OBRIEN", "MULLER", "CHEN"};
// Users (USERNO): 100 is the system administrator. Every demo user's password is kPassword
// (103's is not active).
inline constexpr const char* kUsers[] = {"100", "101", "102", "103"};
inline constexpr const char* kPassword = "demo";
// Services (SERVCODE) of company 1.
inline constexpr const char* kServices[] = {"CUT", "COLOUR", "WASH", "PERM", "NAILS"};
}  // namespace demo

// Creates the folder (which must be empty or absent) with every table and its demo rows;
// bookings lie around `today`.
void createDemoFolder(const std::filesystem::path& folder, const engine::Date& today);

}  // namespace brevant::data
