#pragma once

// The code table of stored passwords can be set in "ZRNCash.ini", so that a shop whose other
// programs use another table can sign in with the users they made:
//
//     [Security]
//     PasswordCodes=<the 63 code characters of a..z, A..Z, 0..9 and _, in that order>
//
// Without the setting the built-in table is used. A setting that is not 63 characters the
// folder's password column can store is refused, so that no password is ever stored with it.

#include <QString>

#include <filesystem>
#include <optional>

namespace brevant::staff {

// Reads the setting and encodes passwords with it (or with the built-in table when it is
// absent); the message naming the setting when it cannot be used, which keeps the built-in table.
std::optional<QString> applyPasswordCodesSetting(const QString& settingsFile, const std::filesystem::path& dataFolder);

// Why `codes` cannot be the setting for the passwords of `dataFolder` ("it has 62 characters
// instead of 63"), as the check at start finds it, with the engine's words when the user table
// they are checked against cannot be read; nothing when it can.
std::optional<QString> passwordCodesProblem(const QString& codes, const std::filesystem::path& dataFolder);

}  // namespace brevant::staff
