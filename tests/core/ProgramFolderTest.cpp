// Where the settings file goes: beside a portable program, never into the system's folders.

#include "core/ProgramFolder.h"

#include <gtest/gtest.h>

using namespace brevant;

TEST(ProgramFolder, ThePackagesFoldersAreSystemFoldersAndAPortableCopysAreNot)
{
    const struct {
        const char* folder;
        bool system;
    } cases[] = {
        {"/usr/bin", true},        {"/usr/local/bin", true}, {"/usr", true},
        {"/bin", true},            {"/sbin", true},          {"/usr/bin/../bin", true},
        {"/opt/brevant", false},   {"/home/shop/brevant", false},
        {"/usrdata/brevant", false}, {"/srv/bin", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(core::isSystemProgramFolder(QString::fromLatin1(c.folder)), c.system) << c.folder;
}
