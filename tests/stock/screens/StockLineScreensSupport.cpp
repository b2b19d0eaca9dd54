#include "StockLineScreensSupport.h"

#include "core/Clock.h"
#include "data/DemoFolder.h"
#include "engine/Table.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

namespace brevant::test {

namespace {

template <class Screen>
Screen& showAndActivate(std::unique_ptr<Screen>& screen)
{
    screen->show();
    // Focus moves only in the active window.
    screen->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(screen.get()));
    screen->FormActivate();
    return *screen;
}

StoredRow onlyLive(const std::vector<StoredRow>& rows, const std::function<bool(const StoredRow&)>& wanted,
                   const std::string& what)
{
    std::vector<StoredRow> found;
    for (const StoredRow& row : rows)
        if (!row.deleted && wanted(row))
            found.push_back(row);
    if (found.size() != 1) {
        ADD_FAILURE() << found.size() << " stored rows of " << what;
        return {};
    }
    return found[0];
}

}  // namespace

StockLineScreensTest::StockLineScreensTest()
{
    core::setNow(QDateTime(kStockToday, QTime(10, 30)));
    data::createDemoFolder(dataFolder(), engine::Date{2026, 12, 16});
}

StockLineScreensTest::~StockLineScreensTest()
{
    for (QDialog* screen : std::initializer_list<QDialog*>{control.get(), groupPicker.get(), linePicker.get()})
        if (screen)
            screen->hide();
    if (control)
        control->mode.set(ui::EditMode::Mode::Browse);
    control.reset();
    groupPicker.reset();
    linePicker.reset();
    core::setNow(QDateTime());
}

stock::TStockControlForm& StockLineScreensTest::openControl(int iCoyCode)
{
    control = std::make_unique<stock::TStockControlForm>(dataFolderText(), settingsFile());
    control->iCoyCode = iCoyCode;
    return showAndActivate(control);
}

stock::TStockGroupListForm& StockLineScreensTest::openGroupPicker(const QString& sLineCode, int iCoyCode)
{
    groupPicker = std::make_unique<stock::TStockGroupListForm>(dataFolderText(), settingsFile());
    groupPicker->iCoyCode = iCoyCode;
    groupPicker->sLineCode = sLineCode;
    return showAndActivate(groupPicker);
}

stock::TStockLineForm& StockLineScreensTest::openLinePicker(int iCoyCode)
{
    linePicker = std::make_unique<stock::TStockLineForm>(dataFolderText(), settingsFile());
    linePicker->iCoyCode = iCoyCode;
    return showAndActivate(linePicker);
}

uint32_t StockLineScreensTest::addLine(int iCoyCode, const std::string& code, const std::string& description,
                                  const std::string& linkCode)
{
    auto table = engine::Table::open(dataFolder(), "STKLINE");
    table->insert();
    table->setValue("COYCODE", engine::Value(iCoyCode));
    table->setValue("LINKCODE", engine::Value(linkCode));
    table->setValue("CNTRLCODE", engine::Value(code));
    table->setValue("STKCOY", engine::Value(code + "-" + std::to_string(iCoyCode)));
    table->setValue("STKDESC", engine::Value(description));
    table->post();
    return table->recno();
}

uint32_t StockLineScreensTest::addGroup(int iCoyCode, const std::string& line, const std::string& code,
                                   const std::string& linkCode)
{
    auto table = engine::Table::open(dataFolder(), "STCKGRP");
    table->insert();
    table->setValue("COYCODE", engine::Value(iCoyCode));
    table->setValue("LINKCODE", engine::Value(linkCode));
    table->setValue("CNTRLCODE", engine::Value(line));
    table->setValue("STKGRP", engine::Value(code));
    table->setValue("STKSUBGRP", engine::Value("YES"));
    table->setValue("GRPDESC", engine::Value(code + " of " + line));
    table->setValue("GRPSALE", engine::Value(0));
    table->setValue("STKCOY", engine::Value(line + "-" + std::to_string(iCoyCode)));
    table->post();
    return table->recno();
}

uint32_t StockLineScreensTest::addMaterial(int iCoyCode, const std::string& line, const std::string& group,
                                      const std::string& code)
{
    auto table = engine::Table::open(dataFolder(), "MATERIALS");
    table->insert();
    table->setValue("COYCODE", engine::Value(iCoyCode));
    table->setValue("STKLINE", engine::Value(line));
    table->setValue("STKGROUP", engine::Value(group));
    table->setValue("MATCODE", engine::Value(code));
    table->setValue("MATACTIVE", engine::Value(1));
    table->post();
    return table->recno();
}

std::vector<StoredRow> StockLineScreensTest::storedLines() { return storedRows(dataFolder() / "StkLine.dbf"); }
std::vector<StoredRow> StockLineScreensTest::storedGroups() { return storedRows(dataFolder() / "StckGrp.dbf"); }

StoredRow StockLineScreensTest::storedLine(int iCoyCode, const QString& code)
{
    return onlyLive(
        storedLines(),
        [&](const StoredRow& row) {
            return row.values["COYCODE"].toInt() == iCoyCode && row.values["CNTRLCODE"].toString() == code;
        },
        "line " + code.toStdString());
}

StoredRow StockLineScreensTest::storedGroup(int iCoyCode, const QString& line, const QString& code)
{
    return onlyLive(
        storedGroups(),
        [&](const StoredRow& row) {
            return row.values["COYCODE"].toInt() == iCoyCode && row.values["CNTRLCODE"].toString() == line &&
                   row.values["STKGRP"].toString() == code;
        },
        "group " + line.toStdString() + "/" + code.toStdString());
}

QString StockLineScreensTest::busName(int iCoyCode)
{
    auto table = engine::Table::open(dataFolder(), "QMCNTRL");
    EXPECT_TRUE(table->locate("COYCODE", engine::Value(iCoyCode)));
    return QString::fromStdString(table->value("BUSNAME").asString()).trimmed();
}

std::vector<std::string> StockLineScreensTest::shown()
{
    std::vector<std::string> texts;
    for (const auto& prompt : prompts->shown)
        texts.push_back(prompt.kind == "beep" ? "beep" : prompt.text);
    return texts;
}

void StockLineScreensTest::click(QAbstractButton* button)
{
    // A panel just shown is laid out by the next turn of the event loop, as before any user
    // could click into it.
    QCoreApplication::processEvents();
    QTest::mouseClick(button, Qt::LeftButton);
}

void StockLineScreensTest::tick(QCheckBox* box)
{
    QCoreApplication::processEvents();
    // A box wider than its caption takes clicks on the box and the caption only.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

void StockLineScreensTest::typeInto(QLineEdit* field, const QString& text)
{
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
}

QStringList StockLineScreensTest::codes(const QTableView* grid)
{
    QStringList texts;
    const auto* model = grid->model();
    for (int row = 0; row < model->rowCount(); ++row)
        texts << model->index(row, 0).data().toString();
    return texts;
}

void StockLineScreensTest::chooseRow(QTableView* grid, const QString& code)
{
    const int row = int(codes(grid).indexOf(code));
    ASSERT_GE(row, 0) << code.toStdString();
    grid->setCurrentIndex(grid->model()->index(row, 0));
}

}  // namespace brevant::test
