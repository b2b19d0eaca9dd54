#include "ui/common/HelpTopic.h"

#include "core/HelpFile.h"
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

// xchm opens a topic by its context number; kchmviewer opens the file at its start.
std::optional<Viewer> findViewer(const QString& file, int context)
{
    if (const QString xchm = QStandardPaths::findExecutable(QStringLiteral("xchm")); !xchm.isEmpty())
        return Viewer{xchm, {QStringLiteral("-c"), QString::number(context), file}};
    if (const QString kchm = QStandardPaths::findExecutable(QStringLiteral("kchmviewer")); !kchm.isEmpty())
        return Viewer{kchm, {file}};
    return std::nullopt;
}

}  // namespace

void showHelpTopic(QWidget* parent, int context)
{
    const QString file = core::helpFile();
    const QString shown = QDir::toNativeSeparators(file);
    if (!QFileInfo(file).isFile()) {
        prompts().message(parent, Prompts::Kind::Information,
                          QStringLiteral("The help file was not found. It is expected at %1.").arg(shown));
        return;
    }
    const auto viewer = findViewer(file, context);
    if (!viewer || !QProcess::startDetached(viewer->program, viewer->arguments)) {
        prompts().message(
            parent, Prompts::Kind::Information,
            QStringLiteral("No viewer for compiled help (xchm or kchmviewer) was found to open the help file %1.")
                .arg(shown));
    }
}

void attachHelpTopic(QWidget* screen, int context)
{
    auto* shortcut = new QShortcut(QKeySequence(Qt::Key_F1), screen);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, screen, [screen, context] { showHelpTopic(screen, context); });
}

}  // namespace brevant::ui
