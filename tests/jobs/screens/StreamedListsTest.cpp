// The lists that read their first rows at once and the rest as the grid scrolls hold the same
// rows in the same order as their whole statements: every list and order, both directions,
// searches that match none, some or many rows, with "%", quotes and letters beyond ASCII. Their
// orders are those SQLite's own sort gives. Rows another workstation adds between two reads
// show at the next read (a list in record order) or at the next list.

#include "JobListScreenSupport.h"

#include "customers/model/ClientListStatements.h"
#include "customers/screens/CustomerScreenList.h"
#include "data/CustomerTables.h"
#include "data/JobTables.h"
#include "engine/UpperLike.h"
#include "engine/SqlDatabase.h"
#include "engine/Table.h"
#include "jobs/model/JobListStatements.h"
#include "support/ExternalProcess.h"
#include "ui/common/GridNavigator.h"
#include "ui/common/QueryListModel.h"

#include <QLineEdit>
#include <QTableView>
#include <QToolButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <gtest/gtest.h>

namespace brevant::test {
namespace {

using customers::ClientSearch;

constexpr int kCustomers = 420;  // more than the first read, so that each list reads on
const char* const kLastNames[] = {"Smith", "O'Brien", "Müller", "Ngata", "Thomson", "50% Off", "Çelik", "smith"};

class StreamedListsTest : public JobListTest {
protected:
    StreamedListsTest()
    {
        using namespace data;
        auto clients = engine::Table::open(dataFolder(), clients::kTable);
        auto wip = engine::Table::open(dataFolder(), cliwip::kTable);
        auto jobs = engine::Table::open(dataFolder(), clijobs::kTable);
        for (int i = 0; i < kCustomers; ++i) {
            // Codes out of record order, names repeating (equal keys), some beyond ASCII.
            const std::string code = "S" + std::to_string(1000 + (i * 7919) % kCustomers);
            const std::string last = kLastNames[i % 8];
            const std::string first = i % 3 == 0 ? "Anna" : i % 3 == 1 ? "Émile" : "Zoë";
            const std::string key = code + "-1";
            clients->insert();
            clients->setValue(clients::CLICODE, engine::Value(code));
            clients->setValue(clients::CLIENTCOY, engine::Value(key));
            clients->setValue(clients::COYCODE, engine::Value("1"));
            clients->setValue(clients::LNAME, engine::Value(last));
            clients->setValue(clients::FNAME, engine::Value(first));
            clients->setValue(clients::FULLNAME, engine::Value(first + " " + last));
            clients->setValue(clients::CANBILL, engine::Value(1));
            clients->post();
            wip->insert();
            wip->setValue(cliwip::CLICODE, engine::Value(code));
            wip->setValue(cliwip::CLIENTCOY, engine::Value(key));
            wip->setValue(cliwip::COYCODE, engine::Value("1"));
            wip->setValue(cliwip::POSTADDR1, engine::Value(std::to_string(i % 50) + " Queen St"));
            wip->setValue(cliwip::PHONENUM, engine::Value("09 " + std::to_string(5550000 + (i * 37) % 1000)));
            wip->post();
        }
        for (int i = 0; i < 2 * kCustomers; ++i) {
            const std::string code = "S" + std::to_string(1000 + (i * 131) % kCustomers);
            jobs->insert();
            jobs->setValue(clijobs::JOBNO, engine::Value("J" + std::to_string(i)));
            jobs->setValue(clijobs::CLICODE, engine::Value(code));
            jobs->setValue(clijobs::CLIENTCOY, engine::Value(code + "-1"));
            jobs->setValue(clijobs::COYCODE, engine::Value("1"));
            jobs->setValue(clijobs::CLIJOBNO, engine::Value(std::to_string(2000000 + i * 17)));
            jobs->post();
        }
    }

    // Every row of the list as the model reads it, the rest read as a grid scrolling to the
    // end asks for it.
    static std::vector<std::vector<engine::Value>> streamed(ui::QueryListModel& model)
    {
        while (model.canFetchMore())
            model.fetchMore();
        std::vector<std::vector<engine::Value>> rows;
        const engine::SqlResult& all = model.allRows();
        for (int row = 0; row < model.size(); ++row)
            rows.push_back(all.rows[size_t(row)]);
        return rows;
    }
};

std::string text(const engine::Value& value) { return value.isNull() ? std::string() : value.asString(); }

struct ListCase {
    std::string name;
    std::string sql;
    std::vector<std::pair<std::string, std::string>> parameters;
    std::string orderColumn;  // a text column the list is ordered by, empty for record order
    bool descending = false;
};

std::vector<ListCase> everyList()
{
    using namespace customers;
    std::vector<ListCase> cases;
    for (const char* direction : {"ASC", "DESC"}) {
        const QString sortOrder = QString::fromLatin1(direction);
        const bool desc = std::string(direction) == "DESC";
        for (const auto& [column, name] : std::vector<std::pair<const char*, const char*>>{
                 {orderBy::kCode, "CLICODE"}, {orderBy::kFullName, "FULLNAME"}, {orderBy::kLastName, "LNAME"},
                 {orderBy::kPostalAddress, "POSTADDR1"}, {orderBy::kPhone, "PHONENUM"}})
            cases.push_back({std::string("customer list by ") + column + " " + direction, clientListStatement(column, sortOrder),
                             {{"iCoyCode", "1"}}, name, desc});
        for (const auto& [search, pattern, name] : std::vector<std::tuple<ClientSearch, const char*, const char*>>{
                 {kSearchByLastName, "zzz", "LNAME"},  // none
                 {kSearchByLastName, "smi", "LNAME"},  // many, in either letter case
                 {kSearchByLastName, "o'b", "LNAME"},  // a quote
                 {kSearchByLastName, "%", "LNAME"},    // a "%" as typed
                 {kSearchByLastName, "0% o", "LNAME"}, // "%" in the name
                 {kSearchByLastName, "mül", "LNAME"},  // beyond ASCII, some
                 {kSearchByFirstName, "ÉMI", ""},  // ordered by a column it does not select
                 {kSearchByPostalAddress, "4 Qu", "POSTADDR1"},
                 {kSearchByPhone, "555", "PHONENUM"}})
            cases.push_back({std::string("customer search ") + search.parameter + " '" + pattern + "' " + direction,
                             clientSearchStatement(search, sortOrder),
                             {{"iCoyCode", "1"}, {search.parameter, engine::plainContainsPattern(pattern)}}, name, desc});
        for (const auto order : {CustomerOrder::ByClientCode, CustomerOrder::ByClientName})
            cases.push_back({std::string("customer screen ") + (order == CustomerOrder::ByClientCode ? "by code " : "by name ") + direction,
                             customerScreenPlacingStatement(order, sortOrder), {{"iCoyCode", "#1"}},
                             order == CustomerOrder::ByClientCode ? "CLICODE" : "", desc});
    }
    cases.push_back({"all the company's jobs", jobs::jobListStatement(false), {{"iCoyCode", "1"}}, ""});
    cases.push_back({"one customer's jobs", jobs::jobListStatement(true), {{"iCoyCode", "1"}, {"sClientCoy", "S1005-1"}}, ""});
    for (const auto& [search, pattern] : std::vector<std::pair<jobs::JobSearch, const char*>>{
             {jobs::kSearchByCustomerCode, "S10"}, {jobs::kSearchByCustomerCode, "%"}, {jobs::kSearchByCustomerCode, "zzz"},
             {jobs::kSearchByLastName, "o'b"}, {jobs::kSearchByLastName, "MÜL"}, {jobs::kSearchByBarCode, "0"},
             {jobs::kSearchByBarCode, "2000017"}, {jobs::kSearchByBarCode, "x"}})
        for (const auto plan : {jobs::JobSearchPlan::WalkTheJobs, jobs::JobSearchPlan::MatchingCustomersFirst})
            cases.push_back({std::string("job search ") + search.parameter + " '" + pattern + "'" +
                                 (plan == jobs::JobSearchPlan::WalkTheJobs ? " walking the jobs" : " customers first"),
                             jobs::jobSearchStatement(search, plan),
                             {{"iCoyCode", "1"}, {search.parameter, engine::plainContainsPattern(pattern)}}, ""});
    return cases;
}

engine::SqlParameters parametersOf(const ListCase& c)
{
    engine::SqlParameters parameters;
    for (const auto& [name, value] : c.parameters) {
        if (value.size() > 1 && value[0] == '#')
            parameters.set(name, engine::Value(int64_t(std::stoi(value.substr(1)))));
        else
            parameters.set(name, engine::Value(value));
    }
    return parameters;
}

TEST_F(StreamedListsTest, HoldTheRowsOfTheWholeStatementInItsOrderWhicheverListAndOrder)
{
    engine::SqlDatabase database(dataFolder());
    for (const ListCase& c : everyList()) {
        SCOPED_TRACE(c.name);
        const engine::SqlParameters parameters = parametersOf(c);
        const engine::SqlResult whole = database.query(c.sql, parameters);
        ui::QueryListModel model({});
        model.setQuery(database, c.sql, parameters);
        EXPECT_EQ(model.complete(), whole.size() <= 128);
        EXPECT_LE(model.size(), 128) << "only the first rows are read with the list";
        EXPECT_EQ(streamed(model), whole.rows);

        // The order is the one SQLite's own sort gives: the same keys in the same sequence.
        if (c.orderColumn.empty())
            continue;
        const int key = whole.columnIndex(c.orderColumn);
        ASSERT_GE(key, 0);
        std::vector<std::string> keys;
        for (const auto& row : whole.rows)
            keys.push_back(text(row[size_t(key)]));
        std::vector<std::string> sorted = keys;
        std::stable_sort(sorted.begin(), sorted.end(), [&](const std::string& a, const std::string& b) {
            return c.descending ? b < a : a < b;
        });
        EXPECT_EQ(keys, sorted);
    }
}

TEST_F(StreamedListsTest, RowsAnotherWorkstationAddsShowAtTheNextReadOrTheNextList)
{
    engine::SqlDatabase database(dataFolder());
    const auto parameters = engine::SqlParameters().set("iCoyCode", engine::Value("1"));
    ui::QueryListModel jobs({});
    jobs.setQuery(database, jobs::jobListStatement(false), parameters);
    ui::QueryListModel customers({});
    customers.setQuery(database, customers::clientListStatement(customers::orderBy::kCode, QStringLiteral("ASC")), parameters);
    const size_t jobsBefore = database.query(jobs::jobListStatement(false), parameters).size();
    ASSERT_FALSE(jobs.complete());
    ASSERT_FALSE(customers.complete());

    // Another workstation adds a job and a customer (with its contact row) between two reads;
    // its locks are not held up by the lists waiting for more reads.
    const QString tool = QStringLiteral(BREVANT_TOOLS_DIR) + "/brevant-data";
    const QString data = QString::fromStdString(dataFolder().string());
    for (const QStringList& insert :
         {QStringList{"insert", data + "/CLIJOBS", "JOBNO=JNEW", "CLICODE=S1001", "CLIENTCOY=S1001-1", "COYCODE=1", "CLIJOBNO=9999"},
          QStringList{"insert", data + "/CLIENTS", "CLICODE=A0001", "CLIENTCOY=A0001-1", "COYCODE=1", "LNAME=Added"},
          QStringList{"insert", data + "/CLIWIP", "CLICODE=A0001", "CLIENTCOY=A0001-1", "COYCODE=1"}}) {
        const ProcessResult added = runProcess(tool, insert, 60000);
        ASSERT_EQ(added.exitCode, 0) << added.err;
    }

    // The job list reads on in record order and meets the new job at its end.
    const auto jobRows = streamed(jobs);
    ASSERT_EQ(jobRows.size(), jobsBefore + 1);
    EXPECT_EQ(text(jobRows.back()[size_t(jobs.allRows().columnIndex("JOBNO"))]), "JNEW");
    // The customer list was sorted when it began: the new customer shows at the next list,
    // at its place in the order.
    const int code = customers.allRows().columnIndex("CLICODE");
    const auto listed = streamed(customers);
    EXPECT_TRUE(std::none_of(listed.begin(), listed.end(), [&](const auto& row) { return text(row[size_t(code)]) == "A0001"; }));
    customers.setQuery(database, customers::clientListStatement(customers::orderBy::kCode, QStringLiteral("ASC")), parameters);
    EXPECT_EQ(customers.text(0, "CLICODE"), QStringLiteral("A0001"));
}

// The job list's search on the customer, read whole, as the plain join of the two tables gives it.
std::string plainJobSearch(const jobs::JobSearch& search)
{
    return std::string("SELECT C.FULLNAME, C.CLIENTCOY, J.JOBNO, J.CLIJOBNO, J.\"DESC\", J.STARTDATE, J.ENDDATE, J.JOBOPEN, "
                       "J._RECNO FROM CLIENTS C, CLIJOBS J WHERE C.COYCODE = :iCoyCode ") +
           search.condition + " AND J.CLIENTCOY = C.CLIENTCOY ORDER BY J._RECNO";
}

TEST_F(StreamedListsTest, ASearchOnTheCustomerWalksTheJobsWhenManyOfTheFirstMatchAndListsThePlainJoinEitherWay)
{
    using jobs::JobSearchPlan;
    struct Case {
        jobs::JobSearch search;
        const char* pattern;
        JobSearchPlan chosen;
    };
    // Every customer, a quarter of them, one customer (two jobs), none; last names matching a
    // quarter and an eighth of the customers, and none.
    const Case cases[] = {
        {jobs::kSearchByCustomerCode, "s1", JobSearchPlan::WalkTheJobs},
        {jobs::kSearchByCustomerCode, "S10", JobSearchPlan::WalkTheJobs},
        {jobs::kSearchByCustomerCode, "S1005", JobSearchPlan::MatchingCustomersFirst},
        {jobs::kSearchByCustomerCode, "zzz", JobSearchPlan::MatchingCustomersFirst},
        {jobs::kSearchByLastName, "smi", JobSearchPlan::WalkTheJobs},
        {jobs::kSearchByLastName, "o'b", JobSearchPlan::WalkTheJobs},
        {jobs::kSearchByLastName, "nobody", JobSearchPlan::MatchingCustomersFirst},
        {jobs::kSearchByBarCode, "2000", JobSearchPlan::WalkTheJobs},
    };
    engine::SqlDatabase database(dataFolder());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.search.parameter) + " '" + c.pattern + "'");
        const auto parameters = engine::SqlParameters()
                                    .set("iCoyCode", engine::Value("1"))
                                    .set(c.search.parameter, engine::Value(engine::plainContainsPattern(c.pattern)));
        EXPECT_EQ(jobs::jobSearchPlan(database, c.search, parameters), c.chosen);
        const engine::SqlResult plain = database.query(plainJobSearch(c.search), parameters);
        for (const auto plan : {JobSearchPlan::WalkTheJobs, JobSearchPlan::MatchingCustomersFirst})
            EXPECT_EQ(database.query(jobs::jobSearchStatement(c.search, plan), parameters).rows, plain.rows)
                << (plan == JobSearchPlan::WalkTheJobs ? "walking the jobs" : "customers first");
    }
}

TEST_F(StreamedListsTest, AJobAnotherWorkstationAddsBetweenTwoKeystrokesIsListedAtTheNextWhicheverPlan)
{
    // The first keystrokes of a customer code match every customer (the list walks the jobs), the
    // later ones one customer (its key found first, then its jobs by the index): between two
    // keystrokes another workstation adds a job of a matching customer, with its index entries.
    struct Case {
        const char* before;
        const char* after;
        jobs::JobSearchPlan plan;
    };
    const Case cases[] = {{"S", "S1", jobs::JobSearchPlan::WalkTheJobs},
                          {"S100", "S1001", jobs::JobSearchPlan::MatchingCustomersFirst}};
    open(1, "");
    const QString tool = QStringLiteral(BREVANT_TOOLS_DIR) + "/brevant-data";
    const QString data = QString::fromStdString(dataFolder().string());
    int added = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.after);
        typeInto(form->customerCodeBox, QString::fromLatin1(c.before));
        ASSERT_GT(form->jobs().size(), 0);
        const std::string jobNo = "JNEW" + std::to_string(++added);
        const ProcessResult insert = runProcess(
            tool, {"insert", data + "/CLIJOBS", QString::fromStdString("JOBNO=" + jobNo), "CLICODE=S1001",
                   "CLIENTCOY=S1001-1", "COYCODE=1", "CLIJOBNO=9999"}, 60000);
        ASSERT_EQ(insert.exitCode, 0) << insert.err;

        typeInto(form->customerCodeBox, QString::fromLatin1(c.after));
        const auto parameters = engine::SqlParameters()
                                    .set("iCoyCode", engine::Value("1"))
                                    .set("clicode", engine::Value(engine::plainContainsPattern(c.after)));
        engine::SqlDatabase fresh(dataFolder());
        EXPECT_EQ(jobs::jobSearchPlan(fresh, jobs::kSearchByCustomerCode, parameters), c.plan);
        auto* listed = dynamic_cast<ui::QueryListModel*>(form->grid->model());
        ASSERT_NE(listed, nullptr);
        const engine::SqlResult& rows = listed->allRows();
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(text(rows.rows.back()[size_t(rows.columnIndex("JOBNO"))]), jobNo) << "the new job ends the list";
        EXPECT_EQ(rows.rows, fresh.query(plainJobSearch(jobs::kSearchByCustomerCode), parameters).rows);
    }
}

TEST_F(StreamedListsTest, ATitleClickShowsTheFirstRowsAndTheWindowAnswersBeforeTheRestIsSorted)
{
    // A grid over the customer list sorted by a title click: the first screenful is there when
    // the click returns, an event queued meanwhile is handled, and scrolling to the end reads
    // the rest in order.
    engine::SqlDatabase database(dataFolder());
    ui::QueryListModel model({{.title = QStringLiteral("Code"), .resultColumn = "CLICODE"}});
    QTableView grid;
    grid.setModel(&model);
    grid.resize(400, 300);
    grid.show();
    const auto parameters = engine::SqlParameters().set("iCoyCode", engine::Value("1"));
    bool eventHandled = false;
    QTimer::singleShot(0, [&] { eventHandled = true; });
    model.setQuery(database, customers::clientListStatement(customers::orderBy::kFullName, QStringLiteral("DESC")), parameters);
    EXPECT_FALSE(model.complete()) << "the rest is read and sorted as the grid scrolls";
    EXPECT_GT(model.size(), 0);
    (void)grid.viewport()->grab();
    QCoreApplication::processEvents();
    EXPECT_TRUE(eventHandled);
    const int first = model.size();
    grid.scrollToBottom();
    QCoreApplication::processEvents();
    EXPECT_GT(model.size(), first) << "scrolling to the end reads on";
    while (model.canFetchMore()) {
        grid.scrollToBottom();
        QCoreApplication::processEvents();
    }
    const auto whole = database.query(customers::clientListStatement(customers::orderBy::kFullName, QStringLiteral("DESC")), parameters);
    ASSERT_EQ(size_t(model.size()), whole.size());
    for (int row = 0; row < model.size(); ++row)
        ASSERT_EQ(model.text(row, "CLICODE").toStdString(), text(whole.rows[size_t(row)][0])) << row;
}

TEST_F(StreamedListsTest, TheNavigatorsNextAndLastReadOnPastTheRowsReadSoFar)
{
    engine::SqlDatabase database(dataFolder());
    ui::QueryListModel model({{.title = QStringLiteral("Code"), .resultColumn = "CLICODE"}});
    QTableView grid;
    grid.setModel(&model);
    ui::GridNavigator navigator(&grid, nullptr);
    const auto parameters = engine::SqlParameters().set("iCoyCode", engine::Value("1"));
    const std::string sql = customers::clientListStatement(customers::orderBy::kCode, QStringLiteral("ASC"));
    model.setQuery(database, sql, parameters);
    const int first = model.size();
    grid.setCurrentIndex(model.index(first - 1, 0));
    EXPECT_TRUE(navigator.nextButton->isEnabled()) << "more rows remain to be read";
    navigator.nextButton->click();
    EXPECT_EQ(grid.currentIndex().row(), first);
    navigator.lastButton->click();
    const engine::SqlResult whole = database.query(sql, parameters);
    EXPECT_TRUE(model.complete());
    EXPECT_EQ(grid.currentIndex().row(), int(whole.size()) - 1);
    EXPECT_EQ(model.text(grid.currentIndex().row(), "CLICODE").toStdString(), text(whole.rows.back()[0]));
    EXPECT_FALSE(navigator.nextButton->isEnabled());
}

}  // namespace
}  // namespace brevant::test
