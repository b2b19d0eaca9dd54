#include "ui/common/HelpTopic.h"

#include "core/HelpFile.h"
#include "core/HelpPages.h"
#include "ui/common/HelpWindow.h"
#include "ui/common/Prompts.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QShortcut>
#include <QStandardPaths>
#include <QWidget>
#include <optional>

namespace brevant::ui {

namespace {

struct Viewer {
    QString program;
    QStringList arguments;
};

// xchm opens a topic by its context number; kchmviewer, and xchm for a page without a topic,
// open the file at its start.
std::optional<Viewer> findViewer(const QString& file, int context)
{
    if (const QString xchm = QStandardPaths::findExecutable(QStringLiteral("xchm")); !xchm.isEmpty()) {
        if (context == 0)
            return Viewer{xchm, {file}};
        return Viewer{xchm, {QStringLiteral("-c"), QString::number(context), file}};
    }
    if (const QString kchm = QStandardPaths::findExecutable(QStringLiteral("kchmviewer")); !kchm.isEmpty())
        return Viewer{kchm, {file}};
    return std::nullopt;
}

void openShopHelpFile(QWidget* screen, const QString& file, int context)
{
    const auto viewer = findViewer(file, context);
    if (!viewer || !QProcess::startDetached(viewer->program, viewer->arguments)) {
        prompts().message(
            screen, Prompts::Kind::Information,
            QStringLiteral("No viewer for compiled help (xchm or kchmviewer) was found to open the help file %1.")
                .arg(QDir::toNativeSeparators(file)));
    }
}

}  // namespace

void showHelpTopic(QWidget* screen, const QString& page)
{
    if (const QString file = core::helpFile(); QFileInfo(file).isFile()) {
        const core::HelpPage* topic = core::findHelpPage(page);
        openShopHelpFile(screen, file, topic ? topic->context : 0);
        return;
    }
    HelpWindow::showPage(screen, page);
}

void attachHelpTopic(QWidget* screen, const QString& page)
{
    auto* shortcut = new QShortcut(QKeySequence(Qt::Key_F1), screen);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, screen, [screen, page] { showHelpTopic(screen, page); });
}

}  // namespace brevant::ui
