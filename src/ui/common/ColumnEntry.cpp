#include "ui/common/ColumnEntry.h"

#include "core/CodePageCheck.h"
#include "ui/common/LimitedTextBox.h"
#include "ui/common/Prompts.h"

#include <QLineEdit>
#include <QPointer>

namespace brevant::ui {

namespace {

// Keeps a one-line field to the characters of a code page: a user's edit that brings in others
// is put back to the last text the code page can store.
class StorableTextGuard : public QObject {
public:
    static constexpr const char* kName = "storableTextGuard";

    StorableTextGuard(QLineEdit* field, std::shared_ptr<const engine::CodePage> codePage)
        : QObject(field), field_(field), codePage_(std::move(codePage))
    {
        setObjectName(kName);
        remember(field->text());
        connect(field, &QLineEdit::textChanged, this, &StorableTextGuard::remember);
        connect(field, &QLineEdit::textEdited, this, &StorableTextGuard::check);
    }

private:
    void remember(const QString& text)
    {
        if (core::unstorableCharacters(text, *codePage_).isEmpty()) {
            accepted_ = text;
            acceptedCursor_ = field_->cursorPosition();
        }
    }

    void check(const QString& text)
    {
        const QString missing = core::unstorableCharacters(text, *codePage_);
        if (missing.isEmpty())
            return;
        field_->setText(accepted_);
        field_->setCursorPosition(acceptedCursor_);
        refuse(field_, core::unstorableMessage(missing));
    }

    QLineEdit* field_;
    std::shared_ptr<const engine::CodePage> codePage_;
    QString accepted_;
    int acceptedCursor_ = 0;
};

int columnWidth(const engine::Table& table, std::string_view column)
{
    // Text and numbers are stored as typed, so many characters wide; an integer column holds
    // 32 bits, eleven characters with a sign; other kinds have no width as text.
    const engine::Field& field = table.field(column);
    switch (field.type) {
    case 'C': case 'N': case 'F': case 'V':
        return int(field.length);
    case 'I':
        return 11;
    default:
        return 0;
    }
}

// Names the column on the field, so that a walk over a screen's fields can tell which column
// each one is kept to.
void nameColumn(QWidget* field, const engine::Table& table, std::string_view column)
{
    field->setProperty("columnFile", QString::fromStdString(table.path().string()));
    field->setProperty("columnName", QString::fromUtf8(column.data(), qsizetype(column.size())));
}

}  // namespace

void limitToColumn(QLineEdit* field, const engine::Table& table, std::string_view column)
{
    if (const int width = columnWidth(table, column); width > 0 && width < field->maxLength())
        field->setMaxLength(width);
    keepToCodePage(field, table, column);
}

void keepToCodePage(QLineEdit* field, const engine::Table& table, std::string_view column)
{
    // Limited again when the table is opened again: one guard is enough.
    delete field->findChild<QObject*>(StorableTextGuard::kName, Qt::FindDirectChildrenOnly);
    new StorableTextGuard(field, core::codePageOf(table));
    nameColumn(field, table, column);
}

void limitToColumn(LimitedTextBox* box, const engine::Table& table, std::string_view column)
{
    if (const int width = columnWidth(table, column); width > 0 && width < box->maxLength())
        box->setMaxLength(width);
    box->setCodePage(core::codePageOf(table));
    nameColumn(box, table, column);
}

}  // namespace brevant::ui
