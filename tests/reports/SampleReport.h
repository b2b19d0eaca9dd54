#pragma once

// A bookings list in the shape of the program's reports: title, page header with the date and
// page number, column header, a group header per arrival time, one detail band per booking, a
// page footer and a summary with the number of bookings printed.

#include "reports/Report.h"

#include <string>
#include <vector>

namespace brevant::test {

struct SampleBooking {
    std::string arrival;
    std::string party;
};

engine::SqlResult bookingRows(const std::vector<SampleBooking>& bookings);

// `count` bookings named "Party 01", "Party 02", ... in three arrival times.
std::vector<SampleBooking> manyBookings(int count);

using reports::ReportBand;

class SampleReport : public reports::Report {
public:
    explicit SampleReport(std::vector<SampleBooking> bookings);

    ReportBand& detail() const { return *detail_; }

    int printedBookings = 0;

private:
    ReportBand* detail_;
};

}  // namespace brevant::test
