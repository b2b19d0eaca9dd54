#include "support/ReadOnlyFile.h"

#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace brevant::test {

namespace {

// Sets or clears CAP_DAC_OVERRIDE in the calling thread's effective set; true when it was there.
bool setOverride(bool on)
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    if (::syscall(SYS_capget, &header, data) != 0)
        return false;
    const unsigned bit = 1u << CAP_DAC_OVERRIDE;
    const bool was = (data[0].effective & bit) != 0;
    if (on && (data[0].permitted & bit))
        data[0].effective |= bit;
    else if (!on)
        data[0].effective &= ~bit;
    EXPECT_EQ(::syscall(SYS_capset, &header, data), 0) << "cannot change the file permission override";
    return was;
}

}  // namespace

ReadOnlyFile::ReadOnlyFile(std::filesystem::path file) : file_(std::move(file))
{
    namespace fs = std::filesystem;
    saved_ = fs::status(file_).permissions();
    fs::permissions(file_, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    if (::geteuid() == 0)
        overrideSetAside_ = setOverride(false);
}

ReadOnlyFile::~ReadOnlyFile()
{
    if (overrideSetAside_)
        setOverride(true);
    std::filesystem::permissions(file_, saved_);
}

}  // namespace brevant::test
