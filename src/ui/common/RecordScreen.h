#pragma once

// The skeleton of a record screen, wired once for every screen built on it:
// - its life cycle (ScreenLifeCycle): the screen's opening step on its first activation, the
//   engine's message and a close when that fails, the refresh step (if any) on later
//   activations, and the close refused while the screen says so;
// - done(), which every way out goes through (its own button, Escape, the window's close
//   request), honouring that refusal;
// - the folder's connection and the tables the screen opens, closed after its own closing step;
// - the screens it opens over itself (ChildScreens, each given the company), and the one still
//   open, for the tests that work the screen as a user would;
// - its fields stop calling it when it is destroyed (detachFromItsParts).
// A screen states only its steps, once, in its constructor:
//
//     setSteps({.open = [this] { showTheList(); }, .close = [this] { model_->clear(); },
//               .refuseClose = ScreenLifeCycle::silentWhileEntering(mode)});
//
// The current row of its grids is ui::currentRow, a listed row's record ui::listedRecord with
// data::goToListedRecord.

#include "engine/SqlDatabase.h"
#include "engine/Table.h"
#include "ui/common/ChildScreen.h"
#include "ui/common/ScreenLifeCycle.h"

#include <QDialog>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace brevant::ui {

class RecordScreen : public QDialog {
public:
    ~RecordScreen() override;

    int iCoyCode = 0;  // set by the opener

    // Runs on activation: the opening the first time, the refresh step (if any) later.
    void FormActivate();
    // True between a successful opening and the close.
    bool isOpen() const;
    // The screen opened over this one while it is open.
    QDialog* openedScreen() const { return children_.opened(); }

protected:
    RecordScreen(QString dataFolder, QString settingsFile, QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    // The screen's steps; its tables and connection are closed after its own close step.
    void setSteps(ScreenLifeCycle::Steps steps);

    const QString& dataFolder() const { return dataFolder_; }
    const QString& settingsFile() const { return settingsFile_; }
    std::filesystem::path folder() const { return dataFolder_.toStdString(); }

    // The folder's connection, made on first use; throws the engine's error when it cannot be.
    engine::SqlDatabase& connection();
    // Whether the connection is there: from its first use in the opening until the close.
    bool hasConnection() const { return connection_ != nullptr; }
    // A table of the folder (by its name, as statements name it), opened on first use and kept
    // until the screen closes; throws the engine's error when it cannot be opened.
    engine::Table& table(const char* name);
    ChildScreens& childScreens() { return children_; }

    void done(int result) override;

private:
    void closeTables();

    QString dataFolder_;
    QString settingsFile_;
    std::unique_ptr<engine::SqlDatabase> connection_;
    std::map<std::string, std::unique_ptr<engine::Table>> tables_;
    ChildScreens children_{&iCoyCode};
    ScreenLifeCycle* lifeCycle_ = nullptr;
};

}  // namespace brevant::ui
