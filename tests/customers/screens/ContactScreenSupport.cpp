#include "ContactScreenSupport.h"

#include "core/Clock.h"
#include "customers/screens/ContactEntryPanel.h"
#include "data/CustomerTables.h"
#include "data/DemoFolder.h"

#include <QLineEdit>
#include <QTest>

namespace brevant::test {

namespace {

void showAndActivate(QWidget& screen, const std::function<void()>& activate)
{
    screen.show();
    screen.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&screen));
    activate();
}

}  // namespace

ContactScreenTest::ContactScreenTest()
{
    core::setNow(kOpeningMoment);
    const QDate today = kOpeningMoment.date();
    data::createDemoFolder(dataFolder(), engine::Date{today.year(), today.month(), today.day()});
}

ContactScreenTest::~ContactScreenTest()
{
    for (QDialog* screen : std::initializer_list<QDialog*>{editor.get(), newContact.get(), picker.get()})
        if (screen)
            screen->reject();
    editor.reset();
    newContact.reset();
    picker.reset();
    core::setNow(QDateTime());
}

customers::TClientContactForm& ContactScreenTest::openEditor(const QString& cliCode, int company,
                                                             std::optional<uint32_t> record)
{
    editor = std::make_unique<customers::TClientContactForm>(dataFolderText(), settingsFile());
    editor->sCliCode = cliCode;
    editor->iCoyCode = company;
    if (record) {
        // As the customer screen lists it: the record under the customer's key and its code.
        editor->mode.set(ui::EditMode::Mode::Edit);
        const QString code = storedContacts().at(*record - 1).values["CONTCODE"].toString();
        editor->contact = data::ListedRecord{*record,
                                             {{"CLIENTCOY", engine::Value((cliCode + "-" + QString::number(company)).toStdString())},
                                              {"CONTCODE", engine::Value(code.toStdString())}}};
    }
    showAndActivate(*editor, [this] { editor->FormActivate(); });
    return *editor;
}

customers::TNewContactForm& ContactScreenTest::openNewContact(const QString& cliCode, int company,
                                                              bool customerScreenOpen)
{
    newContact = std::make_unique<customers::TNewContactForm>(dataFolderText(), settingsFile());
    newContact->sCliCode = cliCode;
    newContact->iCoyCode = company;
    newContact->bCustomerScreenOpen = customerScreenOpen;
    showAndActivate(*newContact, [this] { newContact->FormActivate(); });
    return *newContact;
}

customers::TContactListForm& ContactScreenTest::openPicker(const QString& cliCode, int company)
{
    picker = std::make_unique<customers::TContactListForm>(dataFolderText(), settingsFile());
    picker->sCliCode = cliCode;
    picker->sClientCoy = cliCode + "-" + QString::number(company);
    picker->iCoyCode = company;
    showAndActivate(*picker, [this] { picker->FormActivate(); });
    return *picker;
}

void ContactScreenTest::typeInto(QLineEdit* box, const QString& text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    // Letters beyond ASCII come as the keyboard gives them: a key press carrying its text.
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(box, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void ContactScreenTest::leave(QLineEdit* box) { QTest::keyClick(box, Qt::Key_Return); }

void ContactScreenTest::fill(customers::ContactEntryPanel& panel, const QString& code, const QString& first,
                             const QString& last)
{
    typeInto(panel.codeBox, code);
    leave(panel.codeBox);
    typeInto(panel.firstNameBox, first);
    typeInto(panel.lastNameBox, last);
}

std::vector<StoredRow> ContactScreenTest::storedContacts() { return storedRows(dataFolder() / data::contacts::kFile); }

std::vector<StoredRow> ContactScreenTest::storedContactsOf(const QString& clientCoy)
{
    std::vector<StoredRow> rows;
    for (const StoredRow& row : storedContacts())
        if (!row.deleted && row.values["CLIENTCOY"].toString() == clientCoy)
            rows.push_back(row);
    return rows;
}

std::optional<StoredRow> ContactScreenTest::storedContact(const QString& clientCoy, const QString& code)
{
    for (const StoredRow& row : storedContactsOf(clientCoy))
        if (row.values["CONTCODE"].toString() == code)
            return row;
    return std::nullopt;
}

uint32_t ContactScreenTest::recordOf(const QString& clientCoy, const QString& code)
{
    const auto row = storedContact(clientCoy, code);
    EXPECT_TRUE(row) << "no contact " << code.toStdString() << " of " << clientCoy.toStdString();
    return row ? uint32_t(row->recno) : 0;
}

std::vector<std::string> ContactScreenTest::shown() { return prompts->texts(); }

}  // namespace brevant::test
