#pragma once

// Every screen of the program, made on a demo data folder of its own (company 1, the clock at
// 16 December 2026 10:30, prompts recorded), for tests that look at all of them alike.

#include "engine/SqlDatabase.h"
#include "engine/Table.h"
#include "support/PromptRecorder.h"
#include "support/TempFolder.h"

#include <QString>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace brevant::test {

class EveryScreenTest : public ::testing::Test {
public:
    // Shows a screen and sends it the activation that opens its tables.
    static void showAndActivate(QWidget& window);
    // The controls a user reads or works, without the inner parts of composite ones (a date
    // picker's line, a calendar's day table).
    static std::vector<QWidget*> controlsOf(QWidget& window);
    // The demo data folder and the settings file the screens are made on.
    QString data() const;
    QString settings() const;

protected:
    struct Screen {
        const char* name;
        std::function<std::unique_ptr<QWidget>()> make;
    };

    EveryScreenTest();
    ~EveryScreenTest() override;
    // The screens besides the bookings screen, which tests take through its modes themselves.
    std::vector<Screen> screens();

    TempFolder folder;
    ScopedPromptRecorder prompts;
    std::unique_ptr<engine::SqlDatabase> database;
};

}  // namespace brevant::test
