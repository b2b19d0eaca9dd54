#pragma once

// The commands of the data tool. Each takes the arguments after its name and returns the exit
// status: 0 done, 1 failed (a message or the findings went to `err`/`out`), 2 wrong call.

#include <iosfwd>
#include <string>
#include <vector>

namespace brevant::tools {

using Arguments = std::vector<std::string>;

int dumpCommand(const Arguments& args, std::ostream& out, std::ostream& err);
int insertCommand(const Arguments& args, std::ostream& out, std::ostream& err);
int updateCommand(const Arguments& args, std::ostream& out, std::ostream& err);
int deleteCommand(const Arguments& args, std::ostream& out, std::ostream& err);
int packCommand(const Arguments& args, std::ostream& out, std::ostream& err);
int reindexCommand(const Arguments& args, std::ostream& out, std::ostream& err);
int indexCommand(const Arguments& args, std::ostream& out, std::ostream& err);
int seekCommand(const Arguments& args, std::ostream& out, std::ostream& err);
int queryCommand(const Arguments& args, std::ostream& out, std::ostream& err);
int demoCommand(const Arguments& args, std::ostream& out, std::ostream& err);
int verifyCommand(const Arguments& args, std::ostream& out, std::ostream& err);
int repairCommand(const Arguments& args, std::ostream& out, std::ostream& err);
int setPasswordCommand(const Arguments& args, std::ostream& out, std::ostream& err);
int backupCommand(const Arguments& args, std::ostream& out, std::ostream& err);
int restoreCommand(const Arguments& args, std::ostream& out, std::ostream& err);
int verifyBackupCommand(const Arguments& args, std::ostream& out, std::ostream& err);

// Thrown for a wrong call; main prints the usage.
struct UsageError {
    std::string message;
};

}  // namespace brevant::tools
