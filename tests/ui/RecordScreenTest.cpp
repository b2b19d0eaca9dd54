// The skeleton every record screen is built on: its opening step once, on its first activation;
// the engine's message and a close when the opening fails; every way out through done(), which
// honours the screen's refusal; its tables and connection closed after its own close step.

#include "support/PromptRecorder.h"
#include "support/TempFolder.h"
#include "data/DemoFolder.h"
#include "ui/common/RecordScreen.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace brevant;
namespace bt = brevant::test;

namespace {

class Screen : public ui::RecordScreen {
public:
    explicit Screen(const QString& folder) : RecordScreen(folder, QString())
    {
        setSteps({.open =
                      [this] {
                          ++openings;
                          services = &table(tableToOpen);
                          rows = connection().query("SELECT COUNT(*) FROM VRSERVICE").rows[0][0].asInt();
                      },
                  // Read through the table: after the tables closed, a use after free (the sanitizer build).
                  .close = [this] { closedWithTheTableOpen = services != nullptr && services->recordCount() > 0; },
                  .refuseClose = [this]() -> std::optional<ui::ScreenLifeCycle::Refusal> {
                      if (entering)
                          return ui::ScreenLifeCycle::Refusal(QStringLiteral("Save or cancel first."));
                      return std::nullopt;
                  }});
    }
    const char* tableToOpen = "VRSERVICE";
    bool entering = false;
    int openings = 0;
    int64_t rows = 0;
    bool closedWithTheTableOpen = false;
    engine::Table* services = nullptr;
};

class RecordScreenTest : public ::testing::Test {
protected:
    RecordScreenTest() { data::createDemoFolder(folder / "data", engine::Date{2026, 12, 16}); }
    QString data() const { return QString::fromStdString((folder / "data").string()); }

    bt::TempFolder folder;
    bt::ScopedPromptRecorder prompts;
};

}  // namespace

TEST_F(RecordScreenTest, OpensOnceAndClosesItsTablesAfterItsOwnStep)
{
    Screen screen(data());
    screen.show();
    screen.FormActivate();
    screen.FormActivate();
    EXPECT_EQ(screen.openings, 1);
    EXPECT_TRUE(screen.isOpen());
    EXPECT_GT(screen.rows, 0);
    screen.close();
    EXPECT_FALSE(screen.isVisible());
    EXPECT_FALSE(screen.isOpen());
    EXPECT_TRUE(screen.closedWithTheTableOpen) << "the screen's own step runs first";
    EXPECT_TRUE(prompts->shown.empty());
    // Shown again, it opens again.
    screen.show();
    screen.FormActivate();
    EXPECT_EQ(screen.openings, 2);
}

TEST_F(RecordScreenTest, EveryWayOutHonoursTheRefusal)
{
    struct Way {
        const char* name;
        std::function<void(QDialog&)> leave;
    };
    const Way ways[] = {
        {"its own button", [](QDialog& s) { s.close(); }},
        {"Escape", [](QDialog& s) { QTest::keyClick(&s, Qt::Key_Escape); }},
        {"accept", [](QDialog& s) { s.accept(); }},
        {"reject", [](QDialog& s) { s.reject(); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        prompts->shown.clear();
        Screen screen(data());
        screen.show();
        screen.FormActivate();
        screen.entering = true;
        way.leave(screen);
        EXPECT_TRUE(screen.isVisible());
        ASSERT_EQ(prompts->shown.size(), 2u);
        EXPECT_EQ(prompts->shown[1].text, "Save or cancel first.");
        screen.entering = false;
        way.leave(screen);
        EXPECT_FALSE(screen.isVisible());
    }
}

TEST_F(RecordScreenTest, AnOpeningThatFailsSaysWhyAndCloses)
{
    Screen screen(data());
    screen.tableToOpen = "NOSUCH";
    screen.show();
    screen.FormActivate();
    ASSERT_EQ(prompts->shown.size(), 1u);
    EXPECT_EQ(prompts->shown[0].kind, "error");
    EXPECT_EQ(prompts->shown[0].text, "NOSUCH.dbf: table not found (the file is missing)");
    QTest::qWait(0);
    EXPECT_FALSE(screen.isVisible());
    EXPECT_FALSE(screen.isOpen());
}

TEST_F(RecordScreenTest, AScreenWithASentenceOfItsOwnSaysItAboveTheEnginesWords)
{
    class Worded : public ui::RecordScreen {
    public:
        explicit Worded(const QString& folder) : RecordScreen(folder, QString())
        {
            setSteps({.open = [this] { table("NOSUCH"); }, .notOpened = QStringLiteral("Could not open this screen.")});
        }
    };
    Worded screen(data());
    screen.show();
    screen.FormActivate();
    ASSERT_EQ(prompts->shown.size(), 2u);
    EXPECT_EQ(prompts->shown[0].kind, "beep");
    EXPECT_EQ(prompts->shown[1].text, "Could not open this screen.");
    EXPECT_EQ(prompts->shown[1].cause, "NOSUCH.dbf: table not found (the file is missing)");
    QTest::qWait(0);
    EXPECT_FALSE(screen.isVisible());
    EXPECT_FALSE(screen.isOpen());
}
