#include "support/TempFolder.h"
#include "ui/common/WindowPlacement.h"

#include <QCloseEvent>
#include <QDialog>
#include <QTimer>
#include <QWidget>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace brevant::ui {
namespace {

using test::fileBytes;

void writeFile(const std::filesystem::path& file, const std::string& bytes)
{
    std::ofstream(file, std::ios::binary) << bytes;
}

// A settings file shared with other programs: their keys hold backslashes, commas, quotes and
// spaces, there are comments and blank lines, and the lines end in CR LF.
const std::string kOtherPrograms =
    "; written by the cash program\r\n"
    "[Aliases]\r\n"
    "ZRN=C:\\KWT\\Data\r\n"
    "\r\n"
    "[Printers]\r\n"
    "Label Printer=Brother QL-570,winspool,Ne01:\r\n"
    "Heading=\"Tax invoice\"  \r\n"
    "\r\n"
    "[EmailOrderForm]\r\n"
    "Left=5\r\n"
    "Name=counter@example.com\r\n";

// A screen designed at (30, 40) with 300 x 200 pixels.
struct Screen {
    Screen(const std::filesystem::path& ini, const char* section)
    {
        window.setGeometry(30, 40, 300, 200);
        keepWindowPlacement(&window, QString::fromStdString(ini.string()), QString::fromLatin1(section));
    }
    QWidget window;
};

TEST(WindowPlacement, FirstOpeningKeepsTheDesignPlacementAndClosingAddsTheSection)
{
    test::TempFolder folder;
    const auto ini = folder / "ZRNCash.ini";
    writeFile(ini, kOtherPrograms);

    Screen screen(ini, "VRPOSBookingsForm");
    screen.window.show();
    EXPECT_EQ(screen.window.geometry().topLeft(), QPoint(30, 40));
    EXPECT_EQ(screen.window.geometry().size(), QSize(300, 200));

    screen.window.setGeometry(70, 80, 410, 220);
    screen.window.close();

    EXPECT_EQ(fileBytes(ini), kOtherPrograms +
                                  "\r\n[VRPOSBookingsForm]\r\nLeft=70\r\nTop=80\r\nWidth=410\r\nHeight=220\r\n");
}

TEST(WindowPlacement, StoredValuesAreAppliedUncheckedAndRewrittenInPlace)
{
    test::TempFolder folder;
    const auto ini = folder / "ZRNCash.ini";
    const std::string before = "[SecurityForm]\nLeft=-50\nTop=12\nWidth=500\nHeight=350\n\n[StaffListForm]\nLeft=1\n";
    writeFile(ini, before);

    Screen screen(ini, "SecurityForm");
    screen.window.show();
    EXPECT_EQ(screen.window.geometry().topLeft(), QPoint(-50, 12));
    EXPECT_EQ(screen.window.geometry().size(), QSize(500, 350));

    screen.window.setGeometry(-20, 15, 500, 350);
    screen.window.close();

    EXPECT_EQ(fileBytes(ini), "[SecurityForm]\nLeft=-20\nTop=15\nWidth=500\nHeight=350\n\n[StaffListForm]\nLeft=1\n");
}

TEST(WindowPlacement, MissingKeysAreAddedToTheScreensOwnSection)
{
    // The e-mail screen's section already holds its "Name"; the keys come after it, before the
    // blank line that separates the next section.
    test::TempFolder folder;
    const auto ini = folder / "ZRNCash.ini";
    writeFile(ini, kOtherPrograms + "\r\n[SecurityForm]\r\nLeft=3\r\n");

    Screen screen(ini, "EmailOrderForm");
    screen.window.show();
    EXPECT_EQ(screen.window.geometry(), QRect(5, 40, 300, 200));
    screen.window.close();

    const std::string expected = kOtherPrograms + "Top=40\r\nWidth=300\r\nHeight=200\r\n\r\n[SecurityForm]\r\nLeft=3\r\n";
    EXPECT_EQ(fileBytes(ini), expected);
}

TEST(WindowPlacement, MissingOrUnreadableKeysKeepTheDesignValue)
{
    struct Case {
        const char* file;
        QPoint pos;
        QSize size;
    };
    const Case cases[] = {
        {"[StaffDetailsForm]\nTop=90\n", {30, 90}, {300, 200}},
        {"[StaffDetailsForm]\nLeft=abc\nWidth=\nHeight=250\n", {30, 40}, {300, 250}},
        // Windows INI files are read without regard to letter case.
        {"[staffdetailsform]\nleft=11\nWIDTH = 320\n", {11, 40}, {320, 200}},
        {"[OtherForm]\nLeft=11\n", {30, 40}, {300, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        test::TempFolder folder;
        writeFile(folder / "ZRNCash.ini", c.file);
        Screen screen(folder / "ZRNCash.ini", "StaffDetailsForm");
        screen.window.show();
        EXPECT_EQ(screen.window.geometry().topLeft(), c.pos);
        EXPECT_EQ(screen.window.geometry().size(), c.size);
    }
}

TEST(WindowPlacement, MissingFileIsCreatedOnClose)
{
    test::TempFolder folder;
    const auto ini = folder / "ZRNCash.ini";
    Screen screen(ini, "StaffListForm");
    screen.window.show();
    EXPECT_EQ(screen.window.geometry().topLeft(), QPoint(30, 40));
    screen.window.close();
    EXPECT_EQ(fileBytes(ini), "[StaffListForm]\r\nLeft=30\r\nTop=40\r\nWidth=300\r\nHeight=200\r\n");
}

TEST(WindowPlacement, ReopeningAndClosingAgainLeavesWindowAndFileAsTheyWere)
{
    test::TempFolder folder;
    const auto ini = folder / "ZRNCash.ini";
    writeFile(ini, "[ClientListForm]\r\nLeft=100\r\nTop=120\r\nWidth=640\r\nHeight=480\r\n");
    // A file written again is a new one put in place of the old.
    const auto fileIdentity = [&] {
        struct stat st {};
        ::stat(ini.c_str(), &st);
        return st.st_ino;
    };
    const auto written = fileIdentity();
    Screen screen(ini, "ClientListForm");
    for (int opening = 1; opening <= 3; ++opening) {
        SCOPED_TRACE(opening);
        screen.window.show();
        EXPECT_EQ(screen.window.geometry(), QRect(100, 120, 640, 480));
        screen.window.close();
        EXPECT_EQ(fileBytes(ini), "[ClientListForm]\r\nLeft=100\r\nTop=120\r\nWidth=640\r\nHeight=480\r\n");
        EXPECT_EQ(fileIdentity(), written) << "the placement it holds is not written again";
    }
    // A moved window is written.
    screen.window.show();
    screen.window.setGeometry(110, 120, 640, 480);
    screen.window.close();
    EXPECT_EQ(fileBytes(ini), "[ClientListForm]\r\nLeft=110\r\nTop=120\r\nWidth=640\r\nHeight=480\r\n");
}

TEST(WindowPlacement, AModalScreenIsPlacedOnOpeningAndStoredWhenItCloses)
{
    test::TempFolder folder;
    const auto ini = folder / "ZRNCash.ini";
    writeFile(ini, "[StaffListForm]\nLeft=200\nTop=150\nWidth=420\nHeight=330\n");
    QWidget opener;
    opener.setGeometry(0, 0, 800, 600);
    opener.show();
    QDialog screen(&opener);
    keepWindowPlacement(&screen, QString::fromStdString(ini.string()), QStringLiteral("StaffListForm"));
    QTimer::singleShot(0, &screen, [&] {
        EXPECT_EQ(screen.geometry(), QRect(200, 150, 420, 330));
        screen.setGeometry(210, 160, 430, 340);
        screen.accept();
    });
    EXPECT_EQ(screen.exec(), QDialog::Accepted);
    EXPECT_EQ(fileBytes(ini), "[StaffListForm]\nLeft=210\nTop=160\nWidth=430\nHeight=340\n");
}

TEST(WindowPlacement, RefusedCloseWritesNothing)
{
    class Refusing : public QWidget {
    protected:
        void closeEvent(QCloseEvent* event) override { event->ignore(); }
    };
    test::TempFolder folder;
    const auto ini = folder / "ZRNCash.ini";
    Refusing window;
    keepWindowPlacement(&window, QString::fromStdString(ini.string()), QStringLiteral("VRPOSBookingsForm"));
    window.show();
    EXPECT_FALSE(window.close());
    EXPECT_FALSE(std::filesystem::exists(ini));
}

}  // namespace
}  // namespace brevant::ui
