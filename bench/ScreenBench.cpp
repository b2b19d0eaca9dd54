// brevant-screen-bench [FOLDER [materials|jobs|bookings]]: the bookings screen on the benchmark
// folder (200,000 bookings, 50,000 customers, 200,000 jobs), on the offscreen platform. Prints one line per measure,
// medians of repeated runs: opening the screen, moving the calendar one day, moving the grid
// one row, and saving a new booking; then each keystroke of a customer search, the customer
// screen's list and its quick searches, the job list's opening and keystrokes, the job screen,
// and the materials list (100,000 items) with its searches and the stock list report. With the
// word "materials" only the materials list and the report are measured, with "jobs" the job
// list, with "bookings" the bookings screen.

#include "BenchFolder.h"
#include "BenchTiming.h"

#include "app/Doors.h"

#include "bookings/screens/BookingEntryPanel.h"
#include "bookings/screens/TVRPOSBookingsForm.h"
#include "customers/screens/CustomerScreenList.h"
#include "customers/screens/TClientListForm.h"
#include "data/TableDefinition.h"
#include "engine/FolderFiles.h"
#include "engine/SqlDatabase.h"
#include "engine/Table.h"
#include "ui/common/QueryListModel.h"
#include "jobs/model/JobListStatements.h"
#include "jobs/screens/TListJobsForm.h"
#include "jobs/screens/TQELJobsForm.h"
#include "reports/Report.h"
#include "stock/reports/StockListReport.h"
#include "stock/screens/TListDisCodesForm.h"
#include "ui/common/PictureCache.h"
#include "ui/common/PictureFile.h"
#include "ui/common/Prompts.h"
#include "reports/ReportPreviewWindow.h"
#include "ui/common/TableNavigator.h"
#include "core/Clock.h"
#include "ui/common/QueryListModel.h"

#include <QApplication>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QRandomGenerator>
#include <QThread>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QPointer>
#include <QTemporaryDir>
#include <QFileInfo>
#include <QToolButton>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <iostream>

using namespace brevant;

using bench::medianMs;

namespace {

// The screens also read the services, the users and the stock lines: a dozen services, six
// users and twenty lines, made once;
// and the job screen the tables around jobs, left empty.
void addScreenTables(const std::filesystem::path& folder)
{
    for (const auto& table : data::allTableDefinitions()) {
        const bool aroundJobs =
            table.name == "QMINVCON" || table.name == "CONTACTS" || table.name == "TIMCODE" || table.name == "JOBTYPE";
        if (aroundJobs && !engine::fileExistsIgnoringCase(folder, table.fileName)) {
            data::createDefinedTable(folder, table);
            continue;
        }
        if (table.name != "VRSERVICE" && table.name != "QELPWORD" && table.name != "STKLINE")
            continue;
        if (engine::fileExistsIgnoringCase(folder, table.fileName))
            continue;
        data::createDefinedTable(folder, table);
        auto t = engine::Table::open(folder, table.name);
        const int rows = table.name == "VRSERVICE" ? 12 : table.name == "STKLINE" ? 20 : 6;
        for (int i = 0; i < rows; ++i) {
            t->insert();
            if (table.name == "STKLINE") {
                // The lines of the bench folder's stock items.
                t->setValue("COYCODE", engine::Value(1));
                t->setValue("CNTRLCODE", engine::Value("LINE" + std::to_string(i)));
                t->setValue("STKCOY", engine::Value("LINE" + std::to_string(i) + "-1"));
                t->setValue("STKDESC", engine::Value("Stock line " + std::to_string(i)));
            } else if (table.name == "VRSERVICE") {
                t->setValue("COYCODE", engine::Value(1));
                t->setValue("SERVCODE", engine::Value("SRV" + std::to_string(i)));
                t->setValue("SERVDESCR", engine::Value("Service number " + std::to_string(i)));
                t->setValue("STARTTIME", engine::Value("09:00:00"));
            } else {
                t->setValue("USERNO", engine::Value(std::to_string(100 + i)));
                t->setValue("FNAME", engine::Value("Staff" + std::to_string(i)));
                t->setValue("LNAME", engine::Value("Member"));
            }
            t->post();
        }
    }
}

void report(const char* name, double ms, int rows)
{
    std::printf("%s ms=%.3f rows=%d\n", name, ms, rows);
    std::fflush(stdout);
}

// Types `text` into `box` one letter at a time; times each keystroke's search and the grid's
// painting on their own (the text before it is put back untimed for each run).
void timeKeystrokes(const char* measure, QLineEdit* box, QTableView* grid, const QString& text)
{
    for (qsizetype typed = 1; typed <= text.size(); ++typed) {
        const QString after = text.left(typed);
        std::vector<double> times;
        for (int run = 0; run < 9; ++run) {
            box->setText(after.left(after.size() - 1));
            const auto start = std::chrono::steady_clock::now();
            box->setText(after);
            (void)grid->viewport()->grab();
            times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        std::sort(times.begin(), times.end());
        report((std::string(measure) + "_" + after.toStdString()).c_str(), times[times.size() / 2],
               grid->model()->rowCount());
    }
}

// The customer screen's list of company 1's 45,000 customers, in a grid of its columns over
// the list model as the screen shows it: opening it (the statement, the model, painting the
// first screenful), and one quick-search keystroke (the search, finding the row, scrolling the
// grid there, painting).
void measureCustomerScreenList(const std::filesystem::path& folder)
{
    using customers::CustomerOrder;
    engine::SqlDatabase database(folder);
    ui::QueryListModel list(customers::customerScreenColumns());
    QTableView grid;
    grid.resize(900, 600);
    grid.setModel(&list);
    grid.show();
    QApplication::processEvents();

    struct Opening {
        const char* name;
        CustomerOrder order;
        const char* direction;
    };
    for (const Opening o : {Opening{"customer_screen_list_open_by_code_desc", CustomerOrder::ByClientCode, "DESC"},
                            Opening{"customer_screen_list_open_by_name_asc", CustomerOrder::ByClientName, "ASC"}}) {
        const double ms = medianMs(9, [&] {
            customers::readCustomerScreenList(database, list, 1, o.order, QString::fromLatin1(o.direction));
            (void)grid.viewport()->grab();
        });
        report(o.name, ms, list.rowCount());
    }
    // For comparison: the whole rows in one statement, as the list was read before.
    const double whole = medianMs(5, [&] {
        list.setResult(database.query(customers::customerScreenStatement(CustomerOrder::ByClientCode, QStringLiteral("DESC")),
                                      customers::customerScreenParameters(1)));
        (void)grid.viewport()->grab();
    });
    report("customer_screen_list_open_in_one_statement", whole, list.rowCount());

    customers::readCustomerScreenList(database, list, 1, CustomerOrder::ByClientCode, QStringLiteral("DESC"));
    struct Keystroke {
        const char* name;
        customers::QuickSearch by;
        const char* typed;
    };
    // A code met early in stored order (its row is near the list's end), one met late, a
    // name, and text that no customer has (every record is read).
    for (const Keystroke k : {Keystroke{"customer_screen_quick_search_code_early", customers::QuickSearch::ByCode, "C00042"},
                              Keystroke{"customer_screen_quick_search_code_late", customers::QuickSearch::ByCode, "C04499"},
                              Keystroke{"customer_screen_quick_search_name", customers::QuickSearch::ByName, "Quinn Kel"},
                              Keystroke{"customer_screen_quick_search_no_match", customers::QuickSearch::ByName, "zzz"}}) {
        int row = -1;
        const double ms = medianMs(9, [&] {
            grid.scrollToTop();
            const auto code = customers::quickSearch(database, 1, k.by, QString::fromUtf8(k.typed));
            row = code ? customers::rowOfCustomerCode(list, *code) : -1;
            if (row >= 0) {
                grid.setCurrentIndex(list.index(row, 0));
                grid.scrollTo(list.index(row, 0));
            }
            (void)grid.viewport()->grab();
        });
        report(k.name, ms, row);
    }
}

void measureStockListPreview(const std::filesystem::path& folder);
void measureJobList(const std::filesystem::path& folder, const QString& settingsFile);

// The materials list on company 1's 100,000 items: opening it (statement, model, the first
// screenful painted), each keystroke of its four searches and a title click, with painting;
// then the stock list report of all the items rendered into a PDF file.
void measureMaterialsList(const std::filesystem::path& folder, const QString& settingsFile)
{
    std::unique_ptr<stock::TListDisCodesForm> list;
    auto openList = [&] {
        list = std::make_unique<stock::TListDisCodesForm>(QString::fromStdString(folder.string()), settingsFile);
        list->iCoyCode = 1;
        list->show();
        list->FormActivate();
        (void)list->grid->viewport()->grab();
    };
    // The first opening lists from its statement while the items are read on a thread of their
    // own; later ones find them read, unless the table changed.
    const auto first = std::chrono::steady_clock::now();
    openList();
    report("materials_list_first_open_all_items",
           std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - first).count(),
           list->grid->model()->rowCount());
    list->close();
    list.reset();
    const double open = medianMs(5, [&] {
        openList();
        list->close();
        list.reset();
    });
    openList();
    report("materials_list_open_all_items", open, list->grid->model()->rowCount());
    timeKeystrokes("materials_search_description", list->SearchEdit, list->grid, QStringLiteral("Silk"));
    list->SearchEdit->clear();
    timeKeystrokes("materials_search_group", list->GroupEdit, list->grid, QStringLiteral("GRP3"));
    list->GroupEdit->clear();
    timeKeystrokes("materials_search_code", list->CodeEdit, list->grid, QStringLiteral("M01234"));
    // Digits no stock code holds: each keystroke runs the code search, then the bar code search.
    timeKeystrokes("materials_search_bar_code", list->CodeEdit, list->grid, QStringLiteral("9412345"));
    list->CodeEdit->clear();
    timeKeystrokes("materials_search_alternate_code", list->edAltSrch, list->grid, QStringLiteral("ALT42"));
    const double sort = medianMs(5, [&] {
        list->StockByDescr();
        (void)list->grid->viewport()->grab();
    });
    report("materials_sort_by_description", sort, list->grid->model()->rowCount());
    list->close();
    list.reset();

    engine::SqlDatabase database(folder);
    QTemporaryDir output;
    const QString pdf = output.filePath(QStringLiteral("stock-list.pdf"));
    const auto stockList = stock::stockListReport(database.folder(), {.iCoyCode = 1, .list = stock::printedStockList({}, false)});
    // The report's rows alone, then the whole rendering.
    const double rows = medianMs(3, [&] {
        stock::MaterialListQuery all = stock::printedStockList({}, false);
        (void)stock::runMaterialList(database, 1, all, "MATCODE, MATDESC, NOITEMS, MATPRICE, NONSTOCK");
    });
    report("stock_list_report_rows_query", rows, 0);
    const double render = medianMs(3, [&] { stockList->printToPdf(pdf); });
    report("stock_list_report_all_items_pdf", render, int(stockList->dataSet() ? stockList->dataSet()->size() : 0));
    measureStockListPreview(folder);
}

// A customer's 31 MB picture (a 4,600 x 3,400 JPEG of noise, made once in the bench folder),
// shown in the customer screen's picture box as moving onto the customer shows it: read as the
// screen read it before (decoded whole and scaled at every move), then through the kept
// pictures (the first showing, and moving onto the customer again).
void measureCustomerPicture(const std::filesystem::path& folder)
{
    const QString path = QString::fromStdString((folder / "bench-picture.jpg").string());
    if (!QFileInfo::exists(path)) {
        QImage noise(4600, 3400, QImage::Format_RGB32);
        auto* random = QRandomGenerator::global();
        for (int y = 0; y < noise.height(); ++y) {
            auto* line = reinterpret_cast<quint32*>(noise.scanLine(y));
            for (int x = 0; x < noise.width(); ++x)
                line[x] = random->generate() | 0xFF000000u;
        }
        noise.save(path, "JPEG", 100);
    }
    QLabel box;
    box.resize(180, 200);  // the customer screen's picture box
    box.show();
    const double whole = medianMs(3, [&] {
        const QImage image = ui::readPicture(path);
        box.setPixmap(QPixmap::fromImage(image.scaled(box.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
        (void)box.grab();
    });
    report("customer_picture_31mb_decoded_at_every_move", whole, int(QFileInfo(path).size() / 1000000));
    auto show = [&] {
        const ui::PictureRead read = ui::keptPicture(path, box.size());
        box.setPixmap(QPixmap::fromImage(read.image.scaled(box.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
        (void)box.grab();
    };
    const auto start = std::chrono::steady_clock::now();
    show();
    report("customer_picture_31mb_first_showing",
           std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count(), 0);
    report("customer_picture_31mb_moving_onto_it_again", medianMs(21, show), int(ui::pictureDecodeCount()));
}

// The stock list report of every item in its preview, rendered on its own thread: how long the
// window takes to open and answer (the program's windows handle events meanwhile), and how long
// until its pages are all there.
// The job list, opened as the job screen's "Search Jobs" does without a customer: all the
// company's jobs; then each keystroke of a customer-code search and of a bar-code search (the
// bar code of the job in the middle of the list).
void measureJobList(const std::filesystem::path& folder, const QString& settingsFile)
{
    std::unique_ptr<jobs::TListJobsForm> jobList;
    auto openJobList = [&] {
        jobList = std::make_unique<jobs::TListJobsForm>(QString::fromStdString(folder.string()), settingsFile);
        jobList->iCoyCode = 1;
        jobList->show();
        jobList->FormActivate();
        (void)jobList->grid->viewport()->grab();
    };
    const double openJobs = medianMs(5, [&] {
        openJobList();
        jobList->close();
        jobList.reset();
    });
    openJobList();
    report("job_list_open_all_jobs", openJobs, jobList->grid->model()->rowCount());
    engine::SqlDatabase database(folder);
    const engine::SqlResult all = database.query(jobs::jobListStatement(false),
                                                 engine::SqlParameters().set("iCoyCode", engine::Value("1")));
    const QString someBarCode =
        QString::fromStdString(all.rows[all.size() / 2][size_t(all.columnIndex("CLIJOBNO"))].asString()).trimmed();
    timeKeystrokes("job_search_customer_code", jobList->customerCodeBox, jobList->grid, QStringLiteral("C01234"));
    timeKeystrokes("job_search_customer_code", jobList->customerCodeBox, jobList->grid, QStringLiteral("zzz"));
    timeKeystrokes("job_search_bar_code", jobList->barCodeBox, jobList->grid, someBarCode);
    jobList->close();
    jobList.reset();
}

void measureStockListPreview(const std::filesystem::path& folder)
{
    const auto start = std::chrono::steady_clock::now();
    QPointer<reports::ReportPreviewWindow> window =
        reports::showPreview(stock::stockListReport(folder, {.iCoyCode = 1, .list = stock::printedStockList({}, false)}));
    const double opened = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    // The longest the windows' thread goes without handling its events while the pages render.
    double longestWait = 0;
    auto last = std::chrono::steady_clock::now();
    bool finished = false;
    if (window)
        QObject::connect(window, &reports::ReportPreviewWindow::renderingFinished, [&] { finished = true; });
    while (window && !finished) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
        const auto now = std::chrono::steady_clock::now();
        longestWait = std::max(longestWait, std::chrono::duration<double, std::milli>(now - last).count());
        last = now;
    }
    const double rendered = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    report("stock_list_report_preview_opens_answering", opened, 0);
    report("stock_list_report_preview_longest_wait_for_events", longestWait, 0);
    report("stock_list_report_preview_all_pages_rendered", rendered, window ? window->pageCount() : 0);
    if (window)
        window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The saved bookings leave the folder again, so that the engine benchmark's lists still match
// its native copy.
void removeBenchBookings(const std::filesystem::path& folder)
{
    const auto saved = engine::SqlDatabase(folder).query("SELECT _RECNO FROM VRBOOKING WHERE PARTY = :sParty",
                                                         engine::SqlParameters().set("sParty", engine::Value("Bench booking")));
    auto table = engine::Table::open(folder, "VRBOOKING");
    for (const auto& hit : saved.rows)
        if (table->go(uint32_t(hit[0].asInt())))
            table->remove();
}

}  // namespace

// A message the screens show goes to the terminal; nobody is there to close a message box.
class PrintedPrompts : public ui::Prompts {
public:
    void message(QWidget*, Kind, const QString& text) override { std::cerr << "message: " << text.toStdString() << "\n"; }
    bool question(QWidget*, const QString& text) override
    {
        std::cerr << "question (answered No): " << text.toStdString() << "\n";
        return false;
    }
    void beep() override {}
};

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::setPrompts(std::make_unique<PrintedPrompts>());
    app::openDoors();  // as the program does at start-up
    const std::filesystem::path folder = argc > 1 ? argv[1] : "bench-data";
    std::cerr << "Preparing " << folder << " (made once, reused afterwards)...\n";
    bench::makeBenchFolder(folder, bench::BenchSize{});
    addScreenTables(folder);
    const QDate day(2024, 6, 12);
    core::setNow(QDateTime(day, QTime(10, 0)));
    QTemporaryDir settings;
    const QString settingsFile = settings.filePath(QStringLiteral("ZRNCash.ini"));
    if (argc > 2 && std::string(argv[2]) == "materials") {
        measureMaterialsList(folder, settingsFile);
        return 0;
    }
    if (argc > 2 && std::string(argv[2]) == "jobs") {
        measureJobList(folder, settingsFile);
        return 0;
    }

    std::unique_ptr<bookings::TVRPOSBookingsForm> screen;
    const double open = medianMs(9, [&] {
        screen = std::make_unique<bookings::TVRPOSBookingsForm>(QString::fromStdString(folder.string()), settingsFile);
        screen->iCoyCode = 1;
        screen->show();
        screen->FormActivate();
        QApplication::processEvents();
        screen->close();
        screen.reset();
    });
    report("screen_open_with_first_day", open, 0);

    screen = std::make_unique<bookings::TVRPOSBookingsForm>(QString::fromStdString(folder.string()), settingsFile);
    screen->iCoyCode = 1;
    screen->show();
    screen->FormActivate();
    int offset = 0;
    const double move = medianMs(31, [&] {
        screen->calendar->setSelectedDate(day.addDays(++offset));
        (void)screen->grid->viewport()->grab();
    });
    report("calendar_move_one_day", move, screen->grid->model()->rowCount());

    screen->calendar->setSelectedDate(day);
    const int rows = screen->grid->model()->rowCount();
    int row = 0;
    const double scroll = medianMs(31, [&] {
        row = (row + 1) % std::max(1, rows);
        screen->grid->setCurrentIndex(screen->grid->model()->index(row, 0));
        (void)screen->grid->viewport()->grab();
    });
    report("grid_move_one_row", scroll, rows);

    const double save = medianMs(9, [&] {
        screen->newBookingButton->click();
        screen->entryPanel->name->setText(QStringLiteral("Bench booking"));
        screen->entryPanel->arrival->setText(QStringLiteral("10:15:00"));
        screen->entryPanel->save->setEnabled(true);
        screen->entryPanel->save->click();
        (void)screen->grid->viewport()->grab();
    });
    report("save_new_booking_and_refresh", save, screen->grid->model()->rowCount());
    screen->close();
    screen.reset();
    if (argc > 2 && std::string(argv[2]) == "bookings") {
        removeBenchBookings(folder);
        return 0;
    }

    // The customer search list: each keystroke in the last-name box runs its search.
    customers::TClientListForm list(QString::fromStdString(folder.string()), settingsFile);
    list.iCoyCode = 1;
    list.show();
    const double openList = medianMs(3, [&] {
        list.FormActivate();
        (void)list.grid->viewport()->grab();
    });
    report("customer_list_open_default_list", openList, list.grid->model()->rowCount());
    // Typing "Thom" one letter at a time, then other searches; each keystroke's query and
    // grid painting is timed on its own.
    for (const char* typed : {"T", "Th", "Tho", "Thom", "ith", "Smith", "zzz"}) {
        std::vector<double> times;
        for (int run = 0; run < 9; ++run) {
            const QString text = QString::fromLatin1(typed);
            list.lastNameBox->setText(text.left(text.size() - 1));
            const auto start = std::chrono::steady_clock::now();
            list.lastNameBox->setText(text);
            (void)list.grid->viewport()->grab();
            times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        std::sort(times.begin(), times.end());
        report((std::string("customer_search_keystroke_") + typed).c_str(), times[times.size() / 2],
               list.grid->model()->rowCount());
    }

    // A title click on the customer search list: sorted by full name, the first screenful painted.
    const double titleClick = medianMs(9, [&] {
        list.ClientByFullName();
        (void)list.grid->viewport()->grab();
    });
    report("customer_list_title_click_sort_by_full_name", titleClick, list.grid->model()->rowCount());

    measureCustomerScreenList(folder);
    measureCustomerPicture(folder);

    measureJobList(folder, settingsFile);

    // The job screen: a customer typed into its code field shows the customer's first job; the
    // navigator moves through the customer's jobs.
    jobs::TQELJobsForm jobScreen(QString::fromStdString(folder.string()), settingsFile);
    jobScreen.iCoyCode = 1;
    jobScreen.show();
    jobScreen.FormActivate();
    int customer = 0;
    const double showCustomer = medianMs(21, [&] {
        customer = (customer + 7919) % 45000;
        jobScreen.customerCode->setText(QStringLiteral("C%1").arg(customer, 6, 10, QLatin1Char('0')));
        (void)jobScreen.grab();
    });
    report("job_screen_show_customer_and_first_job", showCustomer, 0);
    jobScreen.customerCode->setText(QStringLiteral("C000123"));
    bool forward = true;
    const double moveJob = medianMs(21, [&] {
        auto& buttons = jobScreen.jobNavigator->buttons;
        QToolButton* step = forward ? buttons.next : buttons.prior;
        if (!step->isEnabled()) {
            forward = !forward;
            step = forward ? buttons.next : buttons.prior;
        }
        step->click();
        (void)jobScreen.grab();
    });
    report("job_screen_move_one_job", moveJob, 0);
    jobScreen.close();

    measureMaterialsList(folder, settingsFile);

    removeBenchBookings(folder);
    return 0;
}
