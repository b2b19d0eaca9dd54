// Every entry field of every screen holds to the column it is stored in: it takes no more than
// the column's width, typed or pasted, and refuses characters the table's code page lacks with a
// message naming them, keeping what it held. Fields that are no column's (search boxes,
// passwords, ...) are listed here with the reason.
//
// Fields are worked whatever mode the screen is in: each is made enabled and writable for the
// walk, as the screen does in its entry modes.
//
// BREVANT_FIELD_TABLE=1 prints the table of screens, fields and columns walked.

#include "EveryScreen.h"
#include "bookings/screens/TVRPOSBookingsForm.h"
#include "engine/Table.h"
#include "support/ScreenDriving.h"
#include "ui/common/LimitedTextBox.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <gtest/gtest.h>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>

using namespace brevant;
namespace bt = brevant::test;

namespace {

// Fields that rightly take what no column holds, by screen and field name, with the reason.
const char* const kSearch = "a search box: what is typed is looked for, never stored";
const char* const kLookUp = "a look-up: the code typed is looked for among the stored ones, never stored";
const char* const kPassword = "a password: checked and stored encoded, never as typed";
const char* const kShown = "read-only: shows what is stored, never typed into";
const char* const kTime = "a time held to digits by its mask \"99:99:99\", the column's 8 characters";
const char* const kMessage = "a message's part: sent as UTF-8 and stored in no table";
const char* const kSetting = "a line of the settings file: \"Save\" refuses by name what the file cannot store";
const std::map<std::pair<std::string, std::string>, const char*> kNotAColumn = {
    {{"sign-in", "Staff id"}, kLookUp},
    {{"sign-in", "Password"}, kPassword},
    {{"customer list", "Last, or company, name"}, kSearch},
    {{"customer list", "First name"}, kSearch},
    {{"customer list", "Postal address"}, kSearch},
    {{"customer list", "Phone number"}, kSearch},
    {{"customer screen", "Code"}, kSearch},
    {{"customer screen", "Last/company Name"}, kSearch},
    {{"contact list", "Search by last, or company, name"}, kSearch},
    {{"contact list", "Search by postal address"}, kSearch},
    {{"picture file picker", "File to Import is"}, "a picture file of this computer; its path is stored by the picture screen"},
    {{"security", "New Password"}, kPassword},
    {{"security", "Repeat"}, kPassword},
    {{"staff list", "Search for last name"}, kSearch},
    {{"job list", "Search Customer Code"}, kSearch},
    {{"job list", "Search Last Name"}, kSearch},
    {{"job list", "Search bar code"}, kSearch},
    {{"stock group picker", "Line Code"}, kShown},
    {{"stock group picker", "Description"}, kShown},
    {{"e-mail", "From"}, kMessage},
    {{"e-mail", "To"}, kMessage},
    {{"e-mail", "CC"}, kMessage},
    {{"e-mail", "BC"}, kMessage},
    {{"e-mail", "Subject"}, kMessage},
    {{"e-mail", "Message"}, "a message's text: sent as UTF-8, and kept as the standard text in a UTF-8 file"},
    {{"e-mail", "Password"}, "the mail server's password: sent to the server, never stored"},
    {{"e-mail", "Your user name"}, "kept in the settings file, which holds any character"},
    {{"notes viewer", "Notes"}, kShown},
    {{"settings", "Data folder"}, kSetting},
    {{"settings", "Mail servers"}, kSetting},
    {{"settings", "Certificate authority file"}, kSetting},
    {{"settings", "Password codes"}, kSetting},
    {{"settings", "Send to"}, kMessage},
    {{"settings", "From"}, kMessage},
    {{"settings", "User name"}, kMessage},
    {{"settings", "Password"}, "the mail server's password: sent to the server, never stored"},
    {{"bookings", "Search by name"}, kSearch},
    {{"bookings", "List by staff id"}, kSearch},
    {{"bookings", "List by reason"}, kSearch},
    {{"bookings", "Time (24hr)"}, kTime},
    {{"bookings", "Time (24 hr)"}, kTime},
};

// Fields kept to their table's code page whose screen refuses text past the column at "Save",
// with a message that says so, instead of holding it to the column's width; by screen and column.
const std::set<std::pair<std::string, std::string>> kRefusedWhenTooLong = {
    {"job screen", "cliJobs.JOBNO"},  // a customer's code and the job's number may run past the column
};

// The entry fields of a window: one-line fields (not the inner line of a spin box or date
// picker), multi-line boxes and the lines of editable drop-down lists.
std::vector<QWidget*> entryFieldsOf(QWidget& window)
{
    std::vector<QWidget*> fields;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        bool inner = false;
        for (QWidget* p = w->parentWidget(); p && p != &window; p = p->parentWidget())
            inner = inner || qobject_cast<QCalendarWidget*>(p) || qobject_cast<QAbstractItemView*>(p) ||
                    qobject_cast<QAbstractSpinBox*>(p);
        if (inner)
            continue;
        if (auto* line = qobject_cast<QLineEdit*>(w)) {
            auto* combo = qobject_cast<QComboBox*>(w->parentWidget());
            if (!combo || combo->lineEdit() == line)
                fields.push_back(w);
        } else if (qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w)) {
            fields.push_back(w);
        }
    }
    return fields;
}

// What a field is called on its screen: its name for screen readers, or that of the drop-down
// list it belongs to.
std::string fieldName(QWidget* field)
{
    QString name = field->accessibleName();
    if (name.isEmpty())
        if (auto* combo = qobject_cast<QComboBox*>(field->parentWidget()))
            name = combo->accessibleName();
    if (name.isEmpty())
        name = field->objectName();
    return name.isEmpty() ? std::string(field->metaObject()->className()) : name.toStdString();
}

// Makes a field take the user's typing, as an entry mode does.
void makeWritable(QWidget* field, QWidget& window)
{
    for (QWidget* w = field; w && w != &window; w = w->parentWidget())
        w->setEnabled(true);
    if (auto* line = qobject_cast<QLineEdit*>(field))
        line->setReadOnly(false);
    if (auto* box = qobject_cast<QPlainTextEdit*>(field))
        box->setReadOnly(false);
    if (auto* box = qobject_cast<QTextEdit*>(field))
        box->setReadOnly(false);
}

QString textOf(QWidget* field)
{
    if (auto* line = qobject_cast<QLineEdit*>(field))
        return line->text();
    if (auto* box = qobject_cast<QPlainTextEdit*>(field))
        return box->toPlainText();
    return qobject_cast<QTextEdit*>(field)->toPlainText();
}

void clearField(QWidget* field)
{
    if (auto* line = qobject_cast<QLineEdit*>(field))
        line->clear();
    else if (auto* box = qobject_cast<QPlainTextEdit*>(field))
        box->clear();
    else
        qobject_cast<QTextEdit*>(field)->clear();
}

void paste(QWidget* field, const QString& text)
{
    QApplication::clipboard()->setText(text);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
    QApplication::sendEvent(field, &press);
}

// The width of the column a field is kept to, read from its table file; -1 when the field is
// kept to none, 0 for a column of no width as text (a memo).
int columnWidth(QWidget* field, std::string& column)
{
    const QString file = field->property("columnFile").toString();
    const QString name = field->property("columnName").toString();
    if (file.isEmpty() || name.isEmpty())
        return -1;
    auto table = engine::Table::openFile(file.toStdString(), {});
    const engine::Field& stored = table->field(name.toStdString());
    column = std::filesystem::path(file.toStdString()).stem().string() + "." + name.toStdString();
    return stored.type == 'C' || stored.type == 'N' || stored.type == 'F' ? int(stored.length)
           : stored.type == 'I'                                           ? 11
                                                                          : 0;
}

int maxLengthOf(QWidget* field)
{
    if (auto* line = qobject_cast<QLineEdit*>(field))
        return line->maxLength();
    if (auto* box = dynamic_cast<ui::LimitedTextBox*>(field))
        return box->maxLength();
    return -1;
}

// All the messages shown since `from`, joined.
std::string messagesSince(const bt::PromptRecorder& prompts, size_t from)
{
    std::string texts;
    for (size_t i = from; i < prompts.shown.size(); ++i)
        texts += prompts.shown[i].text + "\n";
    return texts;
}

struct Walked {
    std::string screen, field, column;
    int width, maxLength;
};

class FieldsHoldToColumns : public bt::EveryScreenTest {
protected:
    // Works every entry field of a shown window; returns the fields kept to no column that the
    // exemptions name.
    void walk(const std::string& screen, QWidget& window, std::vector<Walked>& table)
    {
        const QString overLong = QString(300, QLatin1Char('7'));
        const QString foreign = QStringLiteral("Łódź 王");
        for (QWidget* field : entryFieldsOf(window)) {
            const std::string name = fieldName(field);
            const std::string what = screen + ", \"" + name + "\"";
            std::string column;
            const int width = columnWidth(field, column);
            if (kNotAColumn.count({screen, name})) {
                table.push_back({screen, name, kNotAColumn.at({screen, name}), -1, maxLengthOf(field)});
                continue;
            }
            if (width < 0) {
                ADD_FAILURE() << what << " is kept to no column";
                continue;
            }
            table.push_back({screen, name, column, width, maxLengthOf(field)});
            makeWritable(field, window);

            // Too long, typed and pasted: the field takes the column's width and not a character more.
            const bool refusedAtSave = kRefusedWhenTooLong.count({screen, column}) > 0;
            if (width > 0 && !refusedAtSave) {
                EXPECT_LE(maxLengthOf(field), width) << what;
                clearField(field);
                bt::typeCharacters(field, overLong);
                EXPECT_LE(textOf(field).size(), width) << what << ": typed";
                clearField(field);
                paste(field, overLong);
                EXPECT_LE(textOf(field).size(), width) << what << ": pasted";
            }

            // Characters the code page lacks, typed and pasted: refused, and named (in the
            // case the field gives them). What reaches the field is what fits in it: typed
            // characters once it is full, and pasted text past its width, never get there.
            const QString unstorable = QStringLiteral("Łź王");
            const qsizetype room = width > 0 && !refusedAtSave ? maxLengthOf(field) : foreign.size();
            for (const bool pasted : {false, true}) {
                clearField(field);
                const size_t before = prompts->shown.size();
                pasted ? paste(field, foreign) : bt::typeCharacters(field, foreign);
                const QString held = textOf(field);
                QString offered;
                int taken = 0;
                for (const QChar c : foreign) {
                    if ((pasted ? offered.size() : taken) >= room)
                        break;
                    offered += c;
                    taken += unstorable.contains(c) ? 0 : 1;
                }
                const std::string how = pasted ? ": pasted" : ": typed";
                const std::string said = messagesSince(*prompts, before);
                for (const QChar c : unstorable) {
                    const std::string lower = QString(c).toStdString(), upper = QString(c).toUpper().toStdString();
                    EXPECT_FALSE(held.contains(c, Qt::CaseInsensitive)) << what << how << " " << lower << " was taken";
                    if (offered.contains(c)) {
                        EXPECT_TRUE(said.find(lower) != std::string::npos || said.find(upper) != std::string::npos)
                            << what << how << ": the refusal does not name " << lower << "\n" << said;
                    }
                }
            }
            clearField(field);
        }
    }

    static void print(const std::vector<Walked>& table)
    {
        if (!std::getenv("BREVANT_FIELD_TABLE"))
            return;
        for (const auto& row : table)
            std::printf("%-26s | %-28s | %-40s | %4d | %5d\n", row.screen.c_str(), row.field.c_str(),
                        row.column.c_str(), row.width, row.maxLength);
    }
};

}  // namespace

TEST_F(FieldsHoldToColumns, EveryEntryFieldOfEveryScreenTakesItsColumnsWidthAndCodePage)
{
    std::vector<Walked> table;
    for (auto& screen : screens()) {
        auto window = screen.make();
        showAndActivate(*window);
        walk(screen.name, *window, table);
        window->close();
    }
    bookings::TVRPOSBookingsForm bookingsScreen(data(), settings());
    bookingsScreen.iCoyCode = 1;
    showAndActivate(bookingsScreen);
    walk("bookings", bookingsScreen, table);
    print(table);

    // Every exemption is of a field that exists, so none outlives its field.
    std::set<std::pair<std::string, std::string>> seen;
    for (const auto& row : table)
        seen.insert({row.screen, row.field});
    for (const auto& [field, reason] : kNotAColumn)
        EXPECT_TRUE(seen.count(field)) << field.first << ", \"" << field.second << "\" is exempted but not found";
}
