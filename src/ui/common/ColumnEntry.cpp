#include "ui/common/ColumnEntry.h"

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
        if (unstorableCharacters(text, *codePage_).isEmpty()) {
            accepted_ = text;
            acceptedCursor_ = field_->cursorPosition();
        }
    }

    void check(const QString& text)
    {
        const QString missing = unstorableCharacters(text, *codePage_);
        if (missing.isEmpty())
            return;
        field_->setText(accepted_);
        field_->setCursorPosition(acceptedCursor_);
        refuse(field_, unstorableMessage(missing));
    }

    QLineEdit* field_;
    std::shared_ptr<const engine::CodePage> codePage_;
    QString accepted_;
    int acceptedCursor_ = 0;
};

int columnWidth(const engine::Table& table, std::string_view column)
{
    const engine::Field& field = table.field(column);
    return field.isMemo() ? 0 : int(field.length);
}

}  // namespace

QString unstorableCharacters(const QString& text, const engine::CodePage& codePage)
{
    return QString::fromStdString(codePage.unstorable(text.toStdString()));
}

QString unstorableMessage(const QString& characters)
{
    return QStringLiteral("The characters %1 cannot be stored in the data folder.  Enter the text without them.")
        .arg(characters);
}

std::shared_ptr<const engine::CodePage> codePageOf(const engine::Table& table)
{
    return std::make_shared<const engine::CodePage>(table.codePage().mark());
}

void limitToColumn(QLineEdit* field, const engine::Table& table, std::string_view column)
{
    if (const int width = columnWidth(table, column); width > 0 && width < field->maxLength())
        field->setMaxLength(width);
    // Limited again when the table is opened again: one guard is enough.
    delete field->findChild<QObject*>(StorableTextGuard::kName, Qt::FindDirectChildrenOnly);
    new StorableTextGuard(field, codePageOf(table));
}

void limitToColumn(LimitedTextBox* box, const engine::Table& table, std::string_view column)
{
    if (const int width = columnWidth(table, column); width > 0 && width < box->maxLength())
        box->setMaxLength(width);
    box->setCodePage(codePageOf(table));
}

}  // namespace brevant::ui
