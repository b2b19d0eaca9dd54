// brevant-data: the administrator's tool for a data folder of tables.

#include "DataCommands.h"
#include "core/ApplicationTitle.h"
#include "engine/EngineError.h"

#include <functional>
#include <iostream>
#include <map>

namespace {

const char* const kUsage =
    "usage: brevant-data COMMAND ARGUMENTS\n"
    "       brevant-data --help | --version\n"
    "  dump TABLE [--tag NAME]       the table's structure as a JSON line, then one JSON line per record\n"
    "                                (in the tag's order with --tag)\n"
    "  insert TABLE NAME=VALUE ...   add a record; prints its record number and numbered columns\n"
    "  update TABLE RECNO NAME=VALUE ...\n"
    "                                change columns of a record\n"
    "  delete TABLE RECNO            mark a record deleted\n"
    "  pack TABLE                    remove deleted records and compact the memo file\n"
    "  verify TABLE|FOLDER           check tables and their index tags; exit status 1 with the findings\n"
    "                                (and what repair mends of them)\n"
    "  repair TABLE|FOLDER           mend what a crash left: finish an interrupted pack, lower a record\n"
    "                                count past the end, rebuild a lagging index (needs the tables to\n"
    "                                itself); prints what it did, exit status 1 when something is left\n"
    "  reindex TABLE                 build the index again from the expressions it holds\n"
    "  index TABLE TAG EXPRESSION [--for=CONDITION] [--descending]\n"
    "                                add an index tag\n"
    "  seek TABLE TAG VALUE          the records whose key in TAG starts with VALUE; exit status 1 when none\n"
    "  demo DIR                      make the demo data folder (DIR must be empty or new)\n"
    "  query FOLDER SQL [--int NAME=V] [--text NAME=V] [--date NAME=YYYY-MM-DD] [--float NAME=V] ... [--csv]\n"
    "                                run a statement over the folder's tables with named parameters;\n"
    "                                prints the column names, then one JSON array per row; with --csv,\n"
    "                                the result as CSV (RFC 4180, UTF-8, no byte order mark): a line of\n"
    "                                column names, then one line per row\n"
    "  set-password FOLDER USERNO [--level N] [--active] [--password-file FILE]\n"
    "                                give a user a new password, typed twice at the terminal without\n"
    "                                echo or read from the first line of FILE (readable by its owner\n"
    "                                only); --level sets the access level 1 to 4, --active makes the\n"
    "                                password active. Written to the security log, never the password\n"
    "  backup DATA FILE [--wait SECONDS]\n"
    "                                write every file of the data folder into the zip archive FILE, with\n"
    "                                a manifest of their sizes and SHA-256; each table is copied while its\n"
    "                                writers wait, waiting up to SECONDS (60) for one that keeps it locked\n"
    "  restore FILE DIR              unpack a backup into DIR (empty, or made when missing) after checking\n"
    "                                it against its manifest, then verify every table; exit status 1 with\n"
    "                                the findings\n"
    "  verify-backup FILE            check a backup against its manifest and verify its tables, without\n"
    "                                restoring it; exit status 1 with the findings, each naming the file\n"
    "TABLE is the path of a table file; \".dbf\" and the letter case of the name may be left out.\n"
    "VALUEs are written as dump writes them: dates YYYY-MM-DD, datetimes YYYY-MM-DDTHH:MM:SS,\n"
    "logicals true/false, numbers in decimal, null for a null value (in text columns null is a word).\n";

}  // namespace

int main(int argc, char** argv)
{
    using namespace brevant::tools;
    const std::map<std::string, std::function<int(const Arguments&, std::ostream&, std::ostream&)>> commands = {
        {"dump", dumpCommand},     {"insert", insertCommand}, {"update", updateCommand},
        {"delete", deleteCommand}, {"pack", packCommand},     {"verify", verifyCommand},
        {"reindex", reindexCommand}, {"index", indexCommand}, {"seek", seekCommand},
        {"query", queryCommand}, {"demo", demoCommand}, {"repair", repairCommand},
        {"set-password", setPasswordCommand}, {"backup", backupCommand}, {"restore", restoreCommand},
        {"verify-backup", verifyBackupCommand},
    };
    if (argc < 2 || commands.find(argv[1]) == commands.end()) {
        if (argc >= 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "help")) {
            std::cout << kUsage;
            return 0;
        }
        if (argc >= 2 && std::string(argv[1]) == "--version") {
            std::cout << "brevant-data (" << brevant::core::kApplicationTitle.toStdString() << ")\n";
            return 0;
        }
        std::cerr << (argc < 2 ? "brevant-data: no command given\n" : "brevant-data: unknown command \"" + std::string(argv[1]) + "\"\n")
                  << kUsage;
        return 2;
    }
    try {
        return commands.at(argv[1])(Arguments(argv + 2, argv + argc), std::cout, std::cerr);
    } catch (const UsageError& e) {
        std::cerr << "brevant-data: " << e.message << "\n" << kUsage;
        return 2;
    } catch (const brevant::engine::EngineError& e) {
        std::cerr << "brevant-data: " << e.what() << "\n";
        return 1;
    } catch (const std::exception& e) {
        std::cerr << "brevant-data: " << e.what() << "\n";
        return 1;
    }
}
