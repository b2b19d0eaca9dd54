#include "core/CodePageCheck.h"

namespace brevant::core {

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

}  // namespace brevant::core
