// The contact editor and the new-contact screen, through their widgets, with what they write
// read back by an independent reader.

#include "ContactScreenSupport.h"

#include "core/Clock.h"
#include "customers/screens/ContactEntryPanel.h"
#include "support/LockHolder.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>

namespace brevant::test {
namespace {

using Strings = std::vector<std::string>;

class ContactEditors : public ContactScreenTest {};

TEST_F(ContactEditors, ACodeIsStoredInCapitalsAndIsUniqueOnlyAmongTheCustomersContacts)
{
    auto& first = openEditor("SMITH");
    EXPECT_EQ(first.windowTitle(), "Contacts maintenance for : Anne M Smith");
    typeInto(first.panel->codeBox, "ab1");
    EXPECT_EQ(first.panel->codeStatus->text(), "Unique code");
    EXPECT_FALSE(first.panel->saveButton->isEnabled());  // until the code is left
    leave(first.panel->codeBox);
    EXPECT_EQ(first.panel->codeBox->text(), "AB1");
    EXPECT_TRUE(first.panel->saveButton->isEnabled());
    typeInto(first.panel->firstNameBox, "Ann");
    typeInto(first.panel->lastNameBox, "Lee");
    QTest::keyClick(first.panel->lastNameBox, Qt::Key_F2);
    EXPECT_TRUE(first.bSaved);
    EXPECT_FALSE(first.isVisible());
    const auto stored = storedContact("SMITH-1", "AB1");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->values["CLICODE"], "SMITH");
    EXPECT_EQ(stored->values["COYCODE"], 1);
    EXPECT_EQ(stored->values["LASTNAME"], "Lee");

    // A second AB1 for SMITH is refused, whatever case it is typed in.
    auto& second = openEditor("SMITH");
    fill(*second.panel, "ab1", "Bob", "Lee");
    EXPECT_EQ(second.panel->codeStatus->text(), "Duplicate contact code");
    second.panel->saveButton->click();
    EXPECT_EQ(shown(), (Strings{"beep", "Duplicate Contact Code!"}));
    EXPECT_TRUE(second.isVisible());
    EXPECT_FALSE(second.bSaved);
    EXPECT_EQ(storedContactsOf("SMITH-1").size(), 3u);

    // The same code for another customer is taken.
    auto& other = openEditor("JONES");
    fill(*other.panel, "ab1", "Cy", "Jones");
    other.panel->saveButton->click();
    EXPECT_TRUE(other.bSaved);
    EXPECT_TRUE(storedContact("JONES-1", "AB1"));
}

TEST_F(ContactEditors, TheStatusBesideTheCodeFollowsEveryChange)
{
    struct Case {
        const char* typed;
        const char* status;
    };
    const Case cases[] = {
        {"HOME", "Duplicate contact code"},
        {"HOM", "Unique code"},
        {"home", "Unique code"},  // matched exactly while typing
        {"SON", "Unique code"},   // JONES's contact
        {"  ", "Invalid"},
    };
    auto& f = openEditor("SMITH");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        typeInto(f.panel->codeBox, c.typed);
        EXPECT_EQ(f.panel->codeStatus->text(), c.status);
    }
    EXPECT_FALSE(f.panel->saveButton->isEnabled());  // the status never turns "Save F2" on
}

TEST_F(ContactEditors, AnEntryWithoutCodeOrLastNameIsRefusedAndNothingIsWritten)
{
    auto& f = openEditor("SMITH");
    const size_t before = storedContacts().size();
    fill(*f.panel, "X1", "Ann", "");
    f.panel->saveButton->click();
    EXPECT_EQ(shown(), (Strings{"Please enter a last name."}));
    EXPECT_TRUE(f.panel->lastNameBox->hasFocus());

    prompts->shown.clear();
    typeInto(f.panel->lastNameBox, "Lee");
    typeInto(f.panel->codeBox, "");
    QTest::keyClick(f.panel->codeBox, Qt::Key_F2);
    EXPECT_EQ(shown(), (Strings{"Contact code required!"}));
    EXPECT_TRUE(f.panel->codeBox->hasFocus());
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(storedContacts().size(), before);

    // F5 closes without a word and without a write.
    prompts->shown.clear();
    QTest::keyClick(f.panel->lastNameBox, Qt::Key_F5);
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(prompts->shown.empty());
    EXPECT_EQ(storedContacts().size(), before);
}

TEST_F(ContactEditors, TheReminderDateIsTheDayTheScreenOpenedOn)
{
    auto& editorForm = openEditor("SMITH");
    auto& newForm = openNewContact("SMITH");
    EXPECT_EQ(editorForm.panel->reminderDate->date(), kOpeningMoment.date());
    EXPECT_EQ(newForm.panel->reminderDate->date(), kOpeningMoment.date());
    EXPECT_EQ(newForm.todayPanel->text(), QLocale().toString(kOpeningMoment.date(), "d MMMM yyyy"));
    EXPECT_EQ(newForm.modePanel->text(), "Adding contact");
    EXPECT_EQ(newForm.windowTitle(), "New contact.");
    // Midnight passes before either is saved.
    core::setNow(kOpeningMoment.addSecs(60));
    fill(*editorForm.panel, "R1", "", "Day");
    editorForm.panel->saveButton->click();
    fill(*newForm.panel, "R2", "", "Day");
    newForm.panel->saveButton->click();
    EXPECT_EQ(storedContact("SMITH-1", "R1")->values["BIRTHDAY"], "2026-12-16");
    EXPECT_EQ(storedContact("SMITH-1", "R2")->values["BIRTHDAY"], "2026-12-16");
}

TEST_F(ContactEditors, EditingShowsTheContactAndRewritesOnlyWhatChanged)
{
    const uint32_t recno = recordOf("SMITH-1", "WORK");
    const StoredRow before = storedContacts().at(recno - 1);
    auto& f = openEditor("SMITH", 1, recno);
    EXPECT_TRUE(f.bEditing);
    EXPECT_EQ(f.panel->codeBox->text(), "WORK");
    EXPECT_FALSE(f.panel->codeBox->isEnabled());
    EXPECT_EQ(f.panel->firstNameBox->text(), "Rachel");
    EXPECT_EQ(f.panel->lastNameBox->text(), "Tane");
    EXPECT_EQ(f.panel->roleBox->text(), "Office manager");
    EXPECT_EQ(f.panel->postalAddressBoxes[0]->text(), "PO Box 118");
    EXPECT_EQ(f.panel->phoneBox->text(), "04 555 9000");
    EXPECT_TRUE(f.panel->saveButton->isEnabled());
    typeInto(f.panel->roleBox, "Partner");
    QTest::keyClick(f.panel->roleBox, Qt::Key_F2);
    EXPECT_TRUE(f.bSaved);

    const StoredRow after = storedContacts().at(recno - 1);
    EXPECT_EQ(after.values["POSITION"], "Partner");
    for (auto it = before.bytes.begin(); it != before.bytes.end(); ++it) {
        if (it.key() != "POSITION") {
            EXPECT_EQ(after.bytes[it.key()], it.value()) << it.key().toStdString();
        }
    }
    EXPECT_EQ(storedContacts().size(), 16u);
}

TEST_F(ContactEditors, AContactOfAnotherCustomerIsNotEdited)
{
    // The record the opener names belongs to JONES, not SMITH: the screen says so and closes.
    auto& f = openEditor("SMITH", 1, recordOf("JONES-1", "SON"));
    QTest::qWait(0);
    EXPECT_FALSE(f.isVisible());
    ASSERT_EQ(prompts->shown.size(), 1u);
    EXPECT_EQ(prompts->shown[0].kind, "error");
}

TEST_F(ContactEditors, ARefusedWriteLeavesTheScreenOpenWithoutAWord)
{
    auto& f = openEditor("SMITH");
    fill(*f.panel, "LOCKED", "Ann", "Lee");
    {
        LockHolder another(dataFolder(), "Contacts.DBF", LockHolder::headerLock());
        f.panel->saveButton->click();
    }
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(prompts->shown.empty());
    EXPECT_FALSE(storedContact("SMITH-1", "LOCKED"));
    f.panel->saveButton->click();
    EXPECT_TRUE(storedContact("SMITH-1", "LOCKED"));
}

TEST_F(ContactEditors, TextBeyondAColumnIsNotTakenAndLettersOutsideEnglishAreKept)
{
    auto& f = openEditor("SMITH");
    const QString longName = QStringLiteral("M\u00fcller-L\u00fcdenscheidt-\u00c5str\u00f6m-Z");  // 28 characters
    fill(*f.panel, QStringLiteral("\u00e9l\u00e8ve12345678"), QStringLiteral("J\u00fcrgen Fran\u00e7ois"), longName);
    EXPECT_EQ(f.panel->codeBox->text(), QStringLiteral("\u00e9L\u00e8VE12345"));  // 10 characters
    EXPECT_EQ(f.panel->lastNameBox->text(), longName.left(25));
    typeInto(f.panel->firstNameBox, QStringLiteral("\u00c9milie-Fran\u00e7oise-Anne"));
    EXPECT_EQ(f.panel->firstNameBox->text(), QStringLiteral("\u00c9milie-Fran\u00e7oise"));  // 16 characters
    f.panel->saveButton->click();
    const auto stored = storedContact("SMITH-1", QStringLiteral("\u00e9L\u00e8VE12345"));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->values["LASTNAME"].toString(), longName.left(25));
    EXPECT_EQ(stored->values["FIRSTNAME"].toString(), QStringLiteral("\u00c9milie-Fran\u00e7oise"));
}

TEST_F(ContactEditors, AContactOfTheOtherCompanyStaysWithIt)
{
    // SMITH of company 2 is not SMITH of company 1: HOME is free there and written there.
    auto& f = openEditor("SMITH", 2);
    fill(*f.panel, "HOME", "Ann", "Smith");
    EXPECT_EQ(f.panel->codeStatus->text(), "Unique code");
    f.panel->saveButton->click();
    const auto stored = storedContact("SMITH-2", "HOME");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->values["COYCODE"], 2);
    EXPECT_EQ(storedContactsOf("SMITH-1").size(), 2u);
}

TEST_F(ContactEditors, TheNewContactScreenRefusesACodeOfAnyCustomerUnlessTheCustomerScreenIsOpen)
{
    auto& alone = openNewContact("SMITH");
    fill(*alone.panel, "son", "Ann", "Lee");  // JONES's contact's code
    EXPECT_EQ(alone.panel->codeStatus->text(), "Duplicate contact code");
    QTest::keyClick(alone.panel->lastNameBox, Qt::Key_F2);
    EXPECT_EQ(shown(), (Strings{"beep", "Duplicate Contact Code!"}));
    EXPECT_FALSE(storedContact("SMITH-1", "SON"));

    prompts->shown.clear();
    auto& withCustomer = openNewContact("SMITH", 1, true);
    fill(*withCustomer.panel, "son", "Ann", "Lee");
    EXPECT_EQ(withCustomer.panel->codeStatus->text(), "Unique code");
    withCustomer.panel->saveButton->click();
    EXPECT_TRUE(prompts->shown.empty());
    EXPECT_TRUE(withCustomer.bSaved);
    const auto stored = storedContact("SMITH-1", "SON");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->values["CLICODE"], "SMITH");
}

}  // namespace
}  // namespace brevant::test
