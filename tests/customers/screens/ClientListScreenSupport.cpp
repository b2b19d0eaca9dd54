#include "ClientListScreenSupport.h"

#include "customers/screens/ClientListColumns.h"
#include "data/CustomerTables.h"
#include "data/DemoFolder.h"
#include "engine/Table.h"
#include "core/Clock.h"
#include "support/ScreenDriving.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

namespace brevant::test {

ClientListScreenTest::ClientListScreenTest()
{
    core::setNow(QDateTime(kListToday, QTime(10, 30, 0)));
    data::createDemoFolder(dataFolder(), engine::Date{kListToday.year(), kListToday.month(), kListToday.day()});
}

ClientListScreenTest::~ClientListScreenTest()
{
    if (form)
        form->reject();
    form.reset();
    core::setNow(QDateTime());
}

customers::TClientListForm& ClientListScreenTest::open(int company)
{
    form = std::make_unique<customers::TClientListForm>(QString::fromStdString(dataFolder().string()), settingsFile());
    form->iCoyCode = company;
    form->show();
    form->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
    form->FormActivate();
    return *form;
}

void ClientListScreenTest::addCustomer(const NewCustomer& c)
{
    const std::string coy = std::to_string(c.company);
    const std::string key = c.code.toStdString() + "-" + coy;
    {
        using namespace data::clients;
        auto table = engine::Table::open(dataFolder(), kTable);
        table->insert();
        table->setValue(CLICODE, c.code.toStdString());
        table->setValue(CLIENTCOY, key);
        table->setValue(COYCODE, coy);
        table->setValue(CANBILL, c.open ? 1 : 0);
        table->setValue(OPEN, 1);
        table->setValue(FNAME, c.first.toStdString());
        table->setValue(LNAME, c.last.toStdString());
        table->setValue(FULLNAME, (c.first + "  " + c.last).toStdString());
        table->post();
    }
    {
        using namespace data::cliwip;
        auto table = engine::Table::open(dataFolder(), kTable);
        table->insert();
        table->setValue(CLICODE, c.code.toStdString());
        table->setValue(CLIENTCOY, key);
        table->setValue(COYCODE, coy);
        table->setValue(POSTADDR1, c.postal.toStdString());
        table->setValue(PHONENUM, c.phone.toStdString());
        table->post();
    }
}

void ClientListScreenTest::typeInto(QLineEdit* box, const QString& text)
{
    box->clear();
    box->setCursorPosition(0);
    QTest::keyClicks(box, text);
}

void ClientListScreenTest::clickTitle(int c)
{
    QHeaderView* titles = form->grid->horizontalHeader();
    const QPoint middle(titles->sectionViewportPosition(c) + titles->sectionSize(c) / 2, titles->height() / 2);
    QTest::mouseClick(titles->viewport(), Qt::LeftButton, {}, middle);
}

void ClientListScreenTest::moveToRow(int row)
{
    form->grid->setCurrentIndex(form->grid->model()->index(row, 0));
}

std::vector<QString> ClientListScreenTest::column(int c) const { return gridColumnTexts(*form->grid, c); }

std::vector<QString> ClientListScreenTest::lastNames() const { return column(customers::clientList::LastName); }

std::vector<QString> ClientListScreenTest::codes() const { return column(customers::clientList::Code); }

int ClientListScreenTest::rows() const { return form->grid->model()->rowCount(); }

}  // namespace brevant::test
