#include "staff/model/PasswordCodesSetting.h"

#include "core/IniFile.h"
#include "data/PasswordEncoding.h"
#include "data/StaffTables.h"
#include "engine/CodePage.h"
#include "engine/EngineError.h"
#include "engine/ErrorText.h"
#include "engine/FolderFiles.h"
#include "engine/Table.h"

#include <QDir>
#include <memory>

namespace brevant::staff {

namespace {

// The code page of the folder's password column; Windows-1252, what a new table gets, when the
// folder has no user table yet. Throws the engine's error when the table cannot be read.
std::unique_ptr<engine::CodePage> passwordColumnCodePage(const std::filesystem::path& dataFolder)
{
    if (!engine::fileExistsIgnoringCase(dataFolder, data::qelpword::kFile))
        return std::make_unique<engine::CodePage>(0x03);
    auto users = engine::Table::open(dataFolder, data::qelpword::kTable, {.access = engine::Table::Access::ReadOnly});
    return std::make_unique<engine::CodePage>(users->codePage().mark());
}

}  // namespace

std::optional<QString> applyPasswordCodesSetting(const QString& settingsFile, const std::filesystem::path& dataFolder)
{
    data::useBuiltInPasswordCodes();
    const std::optional<QString> codes = core::IniFile(settingsFile).value(QStringLiteral("Security"),
                                                                           QStringLiteral("PasswordCodes"));
    if (!codes)
        return std::nullopt;
    if (const auto problem = passwordCodesProblem(*codes, dataFolder))
        return QStringLiteral("The setting [Security] PasswordCodes= in \"%1\" cannot be used: %2.  It must hold 63 "
                              "characters that the password column can store, one for each of a..z, A..Z, 0..9 and _, "
                              "or be removed to use the built-in codes.")
            .arg(QDir::toNativeSeparators(settingsFile), *problem);
    data::setPasswordCodes(codes->toStdString());
    return std::nullopt;
}

std::optional<QString> passwordCodesProblem(const QString& codes, const std::filesystem::path& dataFolder)
{
    std::unique_ptr<engine::CodePage> codePage;
    try {
        codePage = passwordColumnCodePage(dataFolder);
    } catch (const engine::EngineError& e) {
        return QStringLiteral("the password column they are checked against could not be read (%1)")
            .arg(QString::fromStdString(engine::errorText(e)));
    }
    if (const auto problem = data::passwordCodesProblem(codes.toStdString(), *codePage))
        return QString::fromStdString(*problem);
    return std::nullopt;
}

}  // namespace brevant::staff
