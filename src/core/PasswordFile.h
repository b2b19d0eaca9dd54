#pragma once

// A password for a command run without a window (the mail account's for unattended reminders, a
// user's for the data tool), read from a file that only its owner may read, so that it never
// stands on a command line, in the environment or in a crontab.

#include <QString>

namespace brevant::core {

struct PasswordFromFile {
    QString password;  // the first line, without its line break
    QString problem;   // why there is none: "" when read
};

// Refuses a file that is not a regular file, that anyone but its owner may read or write
// (mode 0600 or stricter is required), or whose first line is empty.
PasswordFromFile readPasswordFile(const QString& path);

}  // namespace brevant::core
