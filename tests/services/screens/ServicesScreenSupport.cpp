#include "ServicesScreenSupport.h"

#include "data/DemoFolder.h"
#include "support/StoredRows.h"
#include "core/Clock.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

namespace brevant::test {

namespace {
const QDate kToday(2026, 12, 16);
}

ServicesScreenTest::ServicesScreenTest()
{
    core::setNow(QDateTime(kToday, QTime(10, 30, 0)));
    data::createDemoFolder(dataFolder(), engine::Date{kToday.year(), kToday.month(), kToday.day()});
}

ServicesScreenTest::~ServicesScreenTest()
{
    if (form) {
        form->mode.set(ui::EditMode::Mode::Browse);
        form->close();
    }
    form.reset();
    list.reset();
    core::setNow(QDateTime());
}

services::TPOSServiceForm& ServicesScreenTest::openServices(int iCoyCode)
{
    form = std::make_unique<services::TPOSServiceForm>(dataFolderText(), settingsFile());
    form->iCoyCode = iCoyCode;
    showActive(*form);
    form->FormActivate();
    return *form;
}

services::TListPOSServicesForm& ServicesScreenTest::openList(int iCoyCode)
{
    list = std::make_unique<services::TListPOSServicesForm>(dataFolderText(), settingsFile());
    list->iCoyCode = iCoyCode;
    showActive(*list);
    list->FormActivate();
    return *list;
}

uint32_t ServicesScreenTest::addService(int iCoyCode, const std::string& code, const std::string& description,
                                        const std::string& type, int hasMenu)
{
    auto table = engine::Table::open(dataFolder(), "VRSERVICE");
    table->insert();
    table->setValue("COYCODE", engine::Value(iCoyCode));
    table->setValue("SERVCODE", engine::Value(code));
    table->setValue("SERVDESCR", engine::Value(description));
    table->setValue("STARTTIME", engine::Value("09:00:00"));
    table->setValue("STOPTIME", engine::Value("10:00:00"));
    table->setValue("HASMENU", engine::Value(hasMenu));
    table->setValue("SERVTYPE", engine::Value(type));
    table->post();
    return table->recno();
}

std::vector<StoredService> ServicesScreenTest::storedServices()
{
    return storedRows(dataFolder() / "VRService.dbf");
}

StoredService ServicesScreenTest::storedService(int iCoyCode, const QString& code)
{
    for (const StoredService& row : storedServices())
        if (row.values["COYCODE"].toInt() == iCoyCode && row.values["SERVCODE"].toString() == code)
            return row;
    ADD_FAILURE() << "no stored service " << code.toStdString() << " of company " << iCoyCode;
    return {};
}

QString ServicesScreenTest::busName(int iCoyCode)
{
    auto control = engine::Table::open(dataFolder(), "QMCNTRL");
    EXPECT_TRUE(control->locate("COYCODE", engine::Value(iCoyCode)));
    return QString::fromStdString(control->value("BUSNAME").asString()).trimmed();
}

void ServicesScreenTest::typeInto(QLineEdit* field, const QString& text)
{
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
}

void ServicesScreenTest::showActive(QWidget& screen)
{
    screen.show();
    // Focus moves, and so fields are left, only in the active window.
    screen.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&screen));
}

void ServicesScreenTest::leave(QLineEdit* field) { QTest::keyClick(field, Qt::Key_Return); }

QStringList ServicesScreenTest::codes(const QTableView* grid)
{
    QStringList texts;
    const auto* model = grid->model();
    for (int row = 0; row < model->rowCount(); ++row)
        texts << model->index(row, 0).data().toString();
    return texts;
}

void ServicesScreenTest::chooseRow(QTableView* grid, int row)
{
    grid->setCurrentIndex(grid->model()->index(row, 0));
}

std::vector<std::string> ServicesScreenTest::shown()
{
    std::vector<std::string> texts;
    for (const auto& prompt : prompts->shown)
        texts.push_back(prompt.kind == "beep" ? "beep" : prompt.text);
    return texts;
}

}  // namespace brevant::test
