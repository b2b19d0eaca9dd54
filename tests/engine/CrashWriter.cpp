// A workstation that is killed while it writes, for the crash tests: it writes to one table
// without end, one kind of change over and over, and says on stdout what it is about to do and
// when that is done, so that the test knows which changes were committed before the kill.
//
//   crash_writer KIND TABLE SEED      KIND: insert, edit, delete, reindex or pack
//
// Rows: WRITER "crash", SEQ numbers the row for life, A counts its edits, NOTES holds
// crashRowMemo(SEQ, A) and CODE crashRowCode(SEQ, A); the table numbers ID itself. Lines printed, each flushed at once:
//   ready                  the table is open
//   begin insert SEQ | begin edit SEQ A | begin delete SEQ | begin reindex | begin pack
//   done                   the change begun last is committed

#include "WriterRows.h"
#include "engine/Table.h"

#include <iostream>
#include <map>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

using namespace brevant::engine;

namespace {

void say(const std::string& line)
{
    const std::string text = line + "\n";
    (void)::write(STDOUT_FILENO, text.data(), text.size());  // unbuffered: a kill loses nothing said
}

// The live rows by SEQ, with their record numbers, as the table holds them now.
std::map<int, uint32_t> liveRows(Table& table)
{
    std::map<int, uint32_t> rows;
    for (bool more = table.first(); more; more = table.next())
        rows[int(table.value("SEQ").asInt())] = table.recno();
    return rows;
}

class Writer {
public:
    Writer(Table& table, unsigned seed) : table_(table), random_(seed)
    {
        table_.setShowDeleted(true);
        for (bool more = table_.first(); more; more = table_.next())
            nextSeq_ = std::max(nextSeq_, int(table_.value("SEQ").asInt()) + 1);
        table_.setShowDeleted(false);
    }

    void insert()
    {
        const int seq = nextSeq_++;
        say("begin insert " + std::to_string(seq));
        table_.insert();
        table_.postChange([&] {
            table_.setValue("WRITER", Value("crash"));
            table_.setValue("SEQ", Value(seq));
            table_.setValue("A", Value(0));
            table_.setValue("NOTES", Value(brevant::test::crashRowMemo(seq, 0)));
            table_.setValue("CODE", Value(brevant::test::crashRowCode(seq, 0)));
        });
        say("done");
    }

    void edit()
    {
        const auto [seq, recno] = anyLiveRow();
        table_.go(recno);
        const int a = int(table_.value("A").asInt()) + 1;
        say("begin edit " + std::to_string(seq) + " " + std::to_string(a));
        table_.edit();
        table_.postChange([&] {
            table_.setValue("A", Value(a));
            table_.setValue("NOTES", Value(brevant::test::crashRowMemo(seq, a)));
            table_.setValue("CODE", Value(brevant::test::crashRowCode(seq, a)));
        });
        say("done");
    }

    void remove()
    {
        const auto [seq, recno] = anyLiveRow();
        table_.go(recno);
        say("begin delete " + std::to_string(seq));
        table_.remove();
        say("done");
    }

    void reindex()
    {
        say("begin reindex");
        table_.reindex();
        say("done");
    }

    void pack()
    {
        say("begin pack");
        table_.pack();
        say("done");
    }

    size_t liveCount() { return liveRows(table_).size(); }

private:
    std::pair<int, uint32_t> anyLiveRow()
    {
        const auto rows = liveRows(table_);
        auto it = rows.begin();
        std::advance(it, std::uniform_int_distribution<size_t>(0, rows.size() - 1)(random_));
        return *it;
    }

    Table& table_;
    std::mt19937 random_;
    int nextSeq_ = 1;
};

void run(const std::string& kind, Table& table, unsigned seed)
{
    Writer writer(table, seed);
    say("ready");
    for (;;) {
        if (kind == "insert") {
            writer.insert();
        } else if (kind == "edit") {
            writer.edit();
        } else if (kind == "delete") {
            // Rows to delete are added back as they run out.
            if (writer.liveCount() < 20)
                for (int i = 0; i < 20; ++i)
                    writer.insert();
            writer.remove();
        } else if (kind == "reindex") {
            writer.reindex();
        } else {
            writer.remove();
            writer.remove();
            writer.pack();
            writer.insert();
            writer.insert();
        }
    }
}

}  // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    const std::vector<std::string> kinds{"insert", "edit", "delete", "reindex", "pack"};
    if (args.size() != 3 || std::find(kinds.begin(), kinds.end(), args[0]) == kinds.end()) {
        std::cerr << "usage: crash_writer insert|edit|delete|reindex|pack TABLE SEED\n";
        return 2;
    }
    try {
        const bool exclusive = args[0] == "reindex" || args[0] == "pack";
        auto table = Table::openFile(args[1], Table::Options{exclusive ? Table::Access::Exclusive : Table::Access::Shared});
        run(args[0], *table, unsigned(std::stoul(args[2])));
    } catch (const std::exception& e) {
        std::cerr << "crash_writer: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
