// Start-up: --help and --version; the due reminders sent, or a booking list printed, from the
// command line; otherwise the help file, the task bar, the title; the data folder; the password
// codes; signing in; the main window.

#include "app/DataFolderChoice.h"
#include "app/Doors.h"
#include "app/HelpAndVersion.h"
#include "app/QuietQtMessages.h"
#include "app/RemindCommand.h"
#include "app/ReportCommand.h"
#include "core/ProgramFolder.h"
#include "app/TMainForm.h"
#include "staff/model/PasswordCodesSetting.h"
#include "staff/screens/SignIn.h"
#include "core/ApplicationTitle.h"
#include "core/Clock.h"
#include "core/HelpFile.h"
#include "ui/common/Prompts.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    {
        QTextStream out(stdout);
        if (brevant::app::answerHelpOrVersion(argc, argv, out))
            return 0;
    }
    {
        QStringList arguments;
        for (int i = 1; i < argc; ++i)
            arguments << QString::fromLocal8Bit(argv[i]);
        if (brevant::app::isRemindCommand(arguments)) {
            // No window and no display: only the files and the mail server.
            QCoreApplication app(argc, argv);
            QCoreApplication::setApplicationName(QStringLiteral("brevant-bookings"));
            QCoreApplication::setOrganizationName(QStringLiteral("Brevant"));
            QTextStream out(stdout), err(stderr);
            return brevant::app::runRemindCommand(arguments, brevant::core::settingsFile(), out, err);
        }
    }
    const bool reportCommand = brevant::app::prepareReportCommand(argc, argv);
    if (reportCommand)
        brevant::app::keepQtMessagesOffTheTerminal();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("brevant-bookings"));
    QApplication::setOrganizationName(QStringLiteral("Brevant"));
    if (reportCommand) {
        QTextStream out(stdout), err(stderr);
        return brevant::app::runReportCommand(QApplication::arguments().mid(1), out, err);
    }
    brevant::core::setHelpFile(brevant::core::configuredHelpFile(brevant::core::settingsFile()));
    brevant::app::openDoors();

    const auto choice = brevant::app::chooseDataFolder(QApplication::arguments().mid(1), brevant::core::aliasFolder(),
                                                       brevant::app::defaultDemoFolder(), brevant::core::today());
    if (!choice.problem.isEmpty()) {
        brevant::ui::prompts().message(nullptr, brevant::ui::Prompts::Kind::Error, choice.problem);
        return 1;
    }
    // Passwords are checked and stored with the shop's code table, or not at all.
    if (const auto problem = brevant::staff::applyPasswordCodesSetting(brevant::core::settingsFile(),
                                                                       choice.folder.toStdString())) {
        QTextStream(stderr) << *problem << Qt::endl;
        brevant::ui::prompts().message(nullptr, brevant::ui::Prompts::Kind::Error, *problem);
        return 1;
    }
    try {
        if (!brevant::staff::signIn(choice.folder))
            return 0;
    } catch (const std::exception& e) {
        brevant::ui::showError(nullptr, e);
        return 1;
    }
    brevant::app::TMainForm mainForm(choice.folder, choice.demo);
    mainForm.show();
    return app.exec();
}
