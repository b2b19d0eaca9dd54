#include "data/UniqueInsert.h"

namespace brevant::data {

namespace {

// The key was given to another record between the check and the write.
struct Taken {};

}  // namespace

bool postInsertUnlessTaken(engine::Table& table, const std::function<bool()>& taken)
{
    try {
        table.postInsertChecked([&] {
            if (taken())
                throw Taken{};
        });
        return true;
    } catch (const Taken&) {
        table.cancel();
        return false;
    }
}

}  // namespace brevant::data
