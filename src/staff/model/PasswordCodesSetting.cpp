#include "staff/model/PasswordCodesSetting.h"

#include "core/IniFile.h"
#include "data/PasswordEncoding.h"
#include "data/StaffTables.h"
#include "engine/CodePage.h"
#include "engine/FolderFiles.h"
#include "engine/Table.h"

#include <QDir>
#include <exception>
#include <memory>

namespace brevant::staff {

namespace {

// The code page of the folder's password column; Windows-1252, what a new table gets, when the
// user table is missing or unreadable (opening the folder reports that itself).
std::unique_ptr<engine::CodePage> passwordColumnCodePage(const std::filesystem::path& dataFolder)
{
    try {
        if (engine::fileExistsIgnoringCase(dataFolder, data::qelpword::kFile)) {
            auto users = engine::Table::open(dataFolder, data::qelpword::kTable);
            return std::make_unique<engine::CodePage>(users->codePage().mark());
        }
    } catch (const std::exception&) {
    }
    return std::make_unique<engine::CodePage>(0x03);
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
    if (const auto problem = data::passwordCodesProblem(codes.toStdString(), *passwordColumnCodePage(dataFolder)))
        return QString::fromStdString(*problem);
    return std::nullopt;
}

}  // namespace brevant::staff
