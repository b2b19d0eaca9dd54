// Demo rows of the control table: the company the program works on (first in the file) and a
// second company that shares the folder.

#include "data/ControlTables.h"
#include "data/DemoFill.h"
#include "data/DemoFolder.h"
#include "engine/Table.h"

namespace brevant::data {

void fillControlDemo(const std::filesystem::path& folder, const engine::Date& /*today*/)
{
    using namespace qmcntrl;
    struct Company {
        int code;
        const char* busCode;
        const char* name;
        const char* description;
        const char* address[3];
        const char* phone;
        const char* signame;
        int budgetOn;
    };
    const Company companies[] = {
        {demo::kCompany, "HARBOUR", "Harbourside Hair & Beauty", "Hair, colour and nail studio",
         {"12 Wharf Street", "Harbourside", "Port Elwood 4410"}, "04 555 0101", "bookings@harbourside.example", 1},
        {demo::kOtherCompany, "HILLTOP", "Hilltop Barbers", "Barbershop",
         {"3 Ridge Road", "Hilltop", "Port Elwood 4412"}, "04 555 0202", "", 0},
    };

    auto table = engine::Table::open(folder, kTable);
    for (const auto& c : companies) {
        table->insert();
        table->setValue(BUSCODE, c.busCode);
        table->setValue(COYCODE, c.code);
        table->setValue(BUSNAME, c.name);
        table->setValue(COYDESC, c.description);
        table->setValue(ADDRESS1, c.address[0]);
        table->setValue(ADDRESS2, c.address[1]);
        table->setValue(ADDRESS3, c.address[2]);
        table->setValue(PHONENO, c.phone);
        table->setValue(FAXNO, "");
        table->setValue(SIGNAME, c.signame);  // blank for company 2: no "From" address
        table->setValue(GSTENABLED, 1);
        table->setValue(GSTPERCENT, 15.0);
        table->setValue(GSTNUMBER, "123-456-789");
        table->setValue(GSTTYPE, "I");
        // The other modules' switches and counters, as a fresh installation leaves them.
        for (const char* zero : {GSTEXCL, GSTPERIOD, INPUTTAX, PAYMENT, INVOICE, PAYDUEDAY, RECAUTO, LINKDEPTS,
                                 CLIENTAUTO, SCHEDULER, LSTTRANNO, LASTINV, SPLITNO, MINCLIENTB, MINBUDGET,
                                 MAXBUDGET, WARNLEVEL, WARNON, USETABLE1, NOMINUTES, USEDITBL1, USEDITBL2,
                                 USEMAT1, USEMAT2})
            table->setValue(zero, 0);
        table->setValue(BUDGETON, c.budgetOn);
        // The demo customers have typed codes (SMITH, ...), so codes are typed, and no number
        // has been given out yet.
        table->setValue(USETABLE2, 0);
        table->setValue(SCHEDTABNO, 0);
        table->setValue(COUNTRY, "NZ");
        table->post();
    }
}

}  // namespace brevant::data
