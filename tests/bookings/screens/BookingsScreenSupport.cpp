#include "BookingsScreenSupport.h"

#include "bookings/screens/DayListColumns.h"
#include "data/DemoFolder.h"
#include "engine/FolderFiles.h"
#include "engine/Table.h"
#include "support/ExternalProcess.h"
#include "core/Clock.h"
#include "ui/common/GridRowPainting.h"
#include "support/ScreenDriving.h"

#include <QCalendarWidget>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

namespace brevant::test {

engine::Value date(const QDate& day) { return engine::Value(engine::Date{day.year(), day.month(), day.day()}); }

std::map<std::string, engine::Value> booking(const char* party, const char* arrival, const QDate& day)
{
    return {{"COYCODE", engine::Value(1)},       {"PARTY", engine::Value(party)},
            {"ARRIVAL", engine::Value(arrival)}, {"BOOKDATE", date(day)},
            {"REMDATE", date(day.addDays(-730))}, {"REMTIME", engine::Value("00:00:00")},
            {"TABLESTAT", engine::Value("Open")}, {"TYPE", engine::Value("POS")}};
}

int rowOf(const bookings::TVRPOSBookingsForm& form, const QString& party)
{
    const auto* model = form.grid->model();
    for (int row = 0; row < model->rowCount(); ++row)
        if (model->index(row, bookings::DayListColumn::Name).data().toString() == party)
            return row;
    return -1;
}

QColor cellColour(const bookings::TVRPOSBookingsForm& form, int row, int column)
{
    const QImage image = form.grid->viewport()->grab().toImage();
    const QRect cell = form.grid->visualRect(form.grid->model()->index(row, column));
    // Inside the line around a selected row.
    return image.pixelColor(cell.left() + 1, cell.bottom() - ui::kRowFrameWidth - 1);
}

BookingsScreenTest::BookingsScreenTest()
{
    core::setNow(QDateTime(kToday, QTime(10, 30, 0)));
    data::createDemoFolder(dataFolder(), engine::Date{kToday.year(), kToday.month(), kToday.day()});
}

BookingsScreenTest::~BookingsScreenTest()
{
    if (form) {
        form->mode.set(ui::EditMode::Mode::Browse);
        form->close();
    }
    form.reset();
    core::setNow(QDateTime());
}

bookings::TVRPOSBookingsForm& BookingsScreenTest::open()
{
    form = std::make_unique<bookings::TVRPOSBookingsForm>(QString::fromStdString(dataFolder().string()), settingsFile());
    form->iCoyCode = 1;
    form->show();
    form->FormActivate();
    return *form;
}

int64_t BookingsScreenTest::addBooking(const std::map<std::string, engine::Value>& values)
{
    auto table = engine::Table::open(dataFolder(), "VRBOOKING");
    table->insert();
    for (const auto& [column, value] : values)
        table->setValue(column, value);
    table->post();
    return table->value("BOOKINGID").asInt();
}

std::vector<QJsonObject> BookingsScreenTest::rowsByPython(const char* table)
{
    const auto file = engine::findFileIgnoringCase(dataFolder(), std::string(table) + ".dbf");
    EXPECT_TRUE(file.has_value()) << "no table " << table;
    if (!file)
        return {};
    const auto result = runPython(R"(
import dbf, json, sys, datetime
t = dbf.Table(sys.argv[1])
t.open(dbf.READ_ONLY)
rows = []
for r in t:
    row = {"deleted": dbf.is_deleted(r)}
    for name in t.field_names:
        v = r[name]
        if isinstance(v, (datetime.date, datetime.datetime)):
            v = v.isoformat()
        elif isinstance(v, str):
            v = v.rstrip()
        elif v is not None and not isinstance(v, (int, float, bool)):
            v = str(v)
        row[name.upper()] = v
    rows.append(row)
print(json.dumps(rows))
t.close()
)",
                                  {QString::fromStdString(file->string())});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    std::vector<QJsonObject> rows;
    for (const auto& row : QJsonDocument::fromJson(QByteArray::fromStdString(result.out)).array())
        rows.push_back(row.toObject());
    return rows;
}

std::map<int, QJsonObject> BookingsScreenTest::bookingsByPython()
{
    std::map<int, QJsonObject> rows;
    for (const QJsonObject& row : rowsByPython("VRBOOKING"))
        rows[row["BOOKINGID"].toInt()] = row;
    return rows;
}

void BookingsScreenTest::typeInto(QLineEdit* field, const QString& text)
{
    field->clear();
    field->setCursorPosition(0);
    // Key clicks carry only ASCII; other text comes in as a paste does.
    bool ascii = true;
    for (const QChar c : text)
        ascii = ascii && c.unicode() < 128;
    if (ascii)
        QTest::keyClicks(field, text);
    else
        field->insert(text);
}

void BookingsScreenTest::chooseDay(const QDate& day)
{
    form->calendar->setSelectedDate(day);
}

void BookingsScreenTest::chooseRow(int row)
{
    form->grid->setCurrentIndex(form->grid->model()->index(row, 0));
}

std::vector<QString> BookingsScreenTest::column(int c) const { return gridColumnTexts(*form->grid, c); }

std::vector<std::string> BookingsScreenTest::messages()
{
    std::vector<std::string> shown;
    for (const auto& prompt : prompts->shown)
        shown.push_back(prompt.kind == "beep" ? "beep" : prompt.text);
    return shown;
}

}  // namespace brevant::test
