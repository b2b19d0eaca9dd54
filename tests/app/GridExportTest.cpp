// "Export…" on the grids of the real screens: every grid of every screen offers it in its
// context menu; Ctrl+E on a screen exports its grid, in the order a title click sorted it, as
// CSV read back by Python's csv module; the context menu writes a workbook that
// python3-openpyxl opens with numbers and dates as such.

#include "EveryScreen.h"
#include "bookings/screens/TVRPOSBookingsForm.h"
#include "customers/screens/ClientListColumns.h"
#include "customers/screens/TClientListForm.h"
#include "customers/screens/TCustomerForm.h"
#include "customers/screens/TLoyaltyListForm.h"
#include "services/screens/TPOSServiceForm.h"
#include "support/ExternalProcess.h"
#include "ui/common/QueryListModel.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QTest>

using namespace brevant;
namespace bt = brevant::test;

namespace {

class GridExport : public bt::EveryScreenTest {
protected:
    // The context menu of a grid, as a right click on its first row opens it.
    static QMenu* contextMenu(QTableView& grid)
    {
        const QPoint at(5, 5);
        QContextMenuEvent click(QContextMenuEvent::Mouse, at, grid.viewport()->mapToGlobal(at));
        QApplication::sendEvent(grid.viewport(), &click);
        return grid.findChild<QMenu*>();
    }

    // Answers the export's save dialog as the user does: a filter chosen in its list, when
    // given, a file name typed, and "Save".
    static void answerSaveDialog(QWidget& screen, const QString& file, const QString& filter = {})
    {
        QFileDialog* dialog = nullptr;
        for (auto* open : screen.findChildren<QFileDialog*>(QStringLiteral("exportDialog")))
            if (open->isVisible())
                dialog = open;
        ASSERT_NE(dialog, nullptr) << "no save dialog";
        EXPECT_EQ(dialog->nameFilters(), (QStringList{"CSV files (*.csv)", "Excel workbooks (*.xlsx)"}));
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
        if (!filter.isEmpty()) {
            auto* filters = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            ASSERT_NE(filters, nullptr);
            // Chosen from the keyboard, as a user goes down the list.
            filters->setFocus();
            while (filters->currentText() != filter && filters->currentIndex() + 1 < filters->count())
                QTest::keyClick(filters, Qt::Key_Down);
            ASSERT_EQ(filters->currentText(), filter);
        }
        dialog->selectFile(file);
        QMetaObject::invokeMethod(dialog, "accept");
        EXPECT_FALSE(dialog->isVisible());
    }

    // What the list's grid shows, row by row, titles first.
    static QJsonArray shownRows(const QTableView& grid)
    {
        const auto* model = grid.model();
        QJsonArray rows, titles;
        for (int c = 0; c < model->columnCount(); ++c)
            titles.append(model->headerData(c, Qt::Horizontal).toString());
        rows.append(titles);
        for (int r = 0; r < model->rowCount(); ++r) {
            QJsonArray row;
            for (int c = 0; c < model->columnCount(); ++c)
                row.append(model->index(r, c).data().toString());
            rows.append(row);
        }
        return rows;
    }

    QString file(const char* name) const { return QString::fromStdString((folder / name).string()); }
    std::vector<std::string> shownPrompts()
    {
        std::vector<std::string> texts;
        for (const auto& p : prompts->shown)
            texts.push_back(p.kind + ": " + p.text);
        return texts;
    }
};

std::string json(const QJsonValue& value) { return QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).toStdString(); }

QJsonArray csvReadByPython(const QString& file)
{
    const auto result = bt::runPython(R"(
import sys, csv, json
with open(sys.argv[1], 'rb') as f:
    assert f.read(3) == b'\xef\xbb\xbf', 'no byte order mark'
with open(sys.argv[1], newline='', encoding='utf-8-sig') as f:
    print(json.dumps(list(csv.reader(f)), ensure_ascii=False))
)",
                                      {file});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    return QJsonDocument::fromJson(QByteArray::fromStdString(result.out)).array();
}

TEST_F(GridExport, EveryGridOfEveryScreenOffersItInItsContextMenu)
{
    int grids = 0;
    auto all = screens();
    all.push_back({"bookings", [this] {
                       auto form = std::make_unique<bookings::TVRPOSBookingsForm>(data(), settings());
                       form->iCoyCode = 1;
                       return std::unique_ptr<QWidget>(std::move(form));
                   }});
    for (auto& screen : all) {
        SCOPED_TRACE(screen.name);
        auto window = screen.make();
        showAndActivate(*window);
        for (QTableView* grid : window->findChildren<QTableView*>()) {
            // A calendar's table of days is no list.
            bool ofCalendar = false;
            for (QWidget* w = grid; w && !ofCalendar; w = w->parentWidget())
                ofCalendar = qobject_cast<QCalendarWidget*>(w) != nullptr;
            if (ofCalendar)
                continue;
            ++grids;
            QMenu* menu = contextMenu(*grid);
            ASSERT_NE(menu, nullptr) << "the grid " << grid->accessibleName().toStdString() << " has no context menu";
            ASSERT_EQ(menu->actions().size(), 1);
            EXPECT_EQ(menu->actions().front()->text(), QStringLiteral("Export…\tCtrl+E"));
            menu->close();
            delete menu;
        }
    }
    EXPECT_GE(grids, 22);
}

TEST_F(GridExport, CtrlEOnAScreenWritesItsGridAsCsvInTheOrderATitleClickSorted)
{
    // The customer list sorted by phone, then Ctrl+E typed in its search box.
    customers::TClientListForm screen(data(), settings());
    screen.iCoyCode = 1;
    showAndActivate(screen);
    QHeaderView* titles = screen.grid->horizontalHeader();
    const int phone = customers::clientList::Phone;
    QTest::mouseClick(titles->viewport(), Qt::LeftButton, {},
                      QPoint(titles->sectionViewportPosition(phone) + titles->sectionSize(phone) / 2, titles->height() / 2));
    const QJsonArray shown = shownRows(*screen.grid);
    QStringList codes;
    for (qsizetype row = 1; row < shown.size(); ++row)
        codes << shown[row].toArray()[0].toString();
    ASSERT_EQ(codes, (QStringList{"SMITH", "JONES", "NGATA", "OBRIEN", "MULLER", "CHEN"})) << "by phone number";
    QTest::keyClick(screen.lastNameBox, Qt::Key_E, Qt::ControlModifier);
    answerSaveDialog(screen, file("customers"));

    const QString written = file("customers.csv");
    EXPECT_EQ(shownPrompts(), (std::vector<std::string>{"information: " + std::to_string(shown.size() - 1) + " rows exported to " +
                                                        written.toStdString() + "."}));
    EXPECT_EQ(json(csvReadByPython(written)), json(shown));
}

TEST_F(GridExport, CtrlEInAFieldOfTheServicesScreenExportsItsGrid)
{
    services::TPOSServiceForm screen(data(), settings());
    screen.iCoyCode = 1;
    showAndActivate(screen);
    const QJsonArray shown = shownRows(*screen.grid);
    const QString description = screen.EdDescr->text();
    screen.EdDescr->setFocus();
    QTest::keyClick(screen.EdDescr, Qt::Key_E, Qt::ControlModifier);
    answerSaveDialog(screen, file("services.csv"));
    EXPECT_EQ(json(csvReadByPython(file("services.csv"))), json(shown));
    EXPECT_EQ(screen.EdDescr->text(), description) << "the key went to the field as well";
}

TEST_F(GridExport, TheContextMenuWritesAWorkbookWithNumbersAndDatesAsSuch)
{
    customers::TLoyaltyListForm screen(data(), settings());
    screen.iCoyCode = 1;
    showAndActivate(screen);
    const ui::QueryListModel& list = screen.list();
    ASSERT_EQ(list.size(), 3);
    QMenu* menu = contextMenu(*screen.grid);
    ASSERT_NE(menu, nullptr);
    menu->actions().front()->trigger();
    // A name without its extension: the filter chosen gives it.
    answerSaveDialog(screen, file("cards"), QStringLiteral("Excel workbooks (*.xlsx)"));
    EXPECT_EQ(shownPrompts(), (std::vector<std::string>{"information: 3 rows exported to " + file("cards.xlsx").toStdString() + "."}));

    const auto read = bt::runPython(R"(
import sys, json, datetime, openpyxl
sheet = openpyxl.load_workbook(sys.argv[1]).worksheets[0]
def cell(c):
    v = c.value
    if isinstance(v, datetime.datetime):
        return ['date', v.date().isoformat(), c.number_format]
    return [type(v).__name__, v, c.number_format]
print(json.dumps({'sheet': sheet.title, 'rows': [[cell(c) for c in row] for row in sheet.iter_rows()]}, ensure_ascii=False))
)",
                                    {file("cards.xlsx")});
    ASSERT_EQ(read.exitCode, 0) << read.err;
    const QJsonObject book = QJsonDocument::fromJson(QByteArray::fromStdString(read.out)).object();
    EXPECT_EQ(book["sheet"].toString(), "Loyalty cards");
    QJsonArray expected{QJsonArray{QJsonArray{"str", "Customer", "General"}, QJsonArray{"str", "Type", "General"},
                                   QJsonArray{"str", "Card Number", "General"}, QJsonArray{"str", "Points", "General"},
                                   QJsonArray{"str", "From", "General"}, QJsonArray{"str", "To", "General"}}};
    for (int row = 0; row < list.size(); ++row) {
        const auto date = [&](const char* column) {
            const QString iso = list.text(row, column).trimmed();
            return iso.isEmpty() ? QJsonArray{"NoneType", QJsonValue(), "General"} : QJsonArray{"date", iso, "d mmmm yyyy"};
        };
        expected.append(QJsonArray{QJsonArray{"str", list.text(row, "sFullName"), "General"},
                                   QJsonArray{"str", list.text(row, "HOLDNAME"), "General"},
                                   QJsonArray{"int", qint64(list.value(row, "CARDNUM").asInt()), "0"},
                                   QJsonArray{list.value(row, "POINTS").asDouble() == double(list.value(row, "POINTS").asInt()) ? "int" : "float",
                                              list.value(row, "POINTS").asDouble(), "0.00"},
                                   date("STARTDATE"), date("STOPDATE")});
    }
    EXPECT_EQ(json(book["rows"]), json(expected));
}

TEST_F(GridExport, OnAScreenOfTwoGridsCtrlEExportsTheOneThatHadTheFocusLast)
{
    customers::TCustomerForm screen(data(), settings());
    screen.iCoyCode = 1;
    showAndActivate(screen);
    ASSERT_TRUE(screen.contactGrid->isVisible());
    const auto titlesOf = [](const QTableView& grid) -> QJsonValue { return shownRows(grid).at(0); };
    const struct {
        const char* what;
        std::function<void()> before;
        QTableView* exported;
    } cases[] = {
        {"nothing focused yet: the first grid", [] {}, screen.grid},
        {"the contacts, then a search box", [&] { screen.contactGrid->setFocus(); screen.codeSearch->setFocus(); }, screen.contactGrid},
        {"the customers again", [&] { screen.grid->setFocus(); }, screen.grid},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The focus moves, and grids hear of it, only in the active window: the screen again
        // once the save dialog is gone.
        screen.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));
        c.before();
        QTest::keyClick(screen.codeSearch, Qt::Key_E, Qt::ControlModifier);
        const QString written = file(("grid" + std::to_string(++n) + ".csv").c_str());
        answerSaveDialog(screen, written);
        const QJsonArray read = csvReadByPython(written);
        ASSERT_FALSE(read.isEmpty());
        EXPECT_EQ(json(read[0]), json(titlesOf(*c.exported)));
    }
    EXPECT_NE(json(titlesOf(*screen.grid)), json(titlesOf(*screen.contactGrid)));
}

TEST_F(GridExport, AFileThatCannotBeWrittenIsSaidSoAndNothingElseChanges)
{
    services::TPOSServiceForm screen(data(), settings());
    screen.iCoyCode = 1;
    showAndActivate(screen);
    screen.grid->setFocus();
    QTest::keyClick(screen.grid, Qt::Key_E, Qt::ControlModifier);
    const QString missing = file("missing/services.csv");
    answerSaveDialog(screen, missing);
    ASSERT_EQ(prompts->shown.size(), 1u);
    EXPECT_EQ(prompts->shown[0].kind, "error");
    EXPECT_EQ(QString::fromStdString(prompts->shown[0].text).section(QLatin1Char('\n'), 0, 0), "The list could not be exported.");
    EXPECT_NE(prompts->shown[0].text.find(missing.toStdString()), std::string::npos) << prompts->shown[0].text;
}

}  // namespace
