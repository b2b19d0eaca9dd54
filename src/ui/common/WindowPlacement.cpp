#include "ui/common/WindowPlacement.h"

#include "core/IniFile.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace brevant::ui {

namespace {

int readInteger(const core::IniFile& ini, const QString& section, const QString& key, int fallback)
{
    const auto text = ini.value(section, key);
    if (!text)
        return fallback;
    bool ok = false;
    const int value = text->toInt(&ok);
    return ok ? value : fallback;
}

// Show and hide events that come from the program (not from minimising) mark the opening and
// the closing of the screen; a refused close sends no hide.
class PlacementKeeper : public QObject {
public:
    PlacementKeeper(QWidget* window, QString settingsFile, QString section)
        : QObject(window), settingsFile_(std::move(settingsFile)), section_(std::move(section))
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::Show && !event->spontaneous())
            restoreWindowPlacement(*window, settingsFile_, section_);
        else if (event->type() == QEvent::Hide && !event->spontaneous())
            storeWindowPlacement(*window, settingsFile_, section_);
        return false;
    }

private:
    QString settingsFile_;
    QString section_;
};

}  // namespace

// The placement is that of the window's inside (its geometry), which reads back as it was set
// before and after the window shows; the outer frame is known only once the window is shown,
// and a placement read from it would creep by the frame's width at every opening.
void restoreWindowPlacement(QWidget& window, const QString& settingsFile, const QString& section)
{
    const core::IniFile ini(settingsFile);
    QRect placement = window.geometry();
    placement.moveLeft(readInteger(ini, section, QStringLiteral("Left"), placement.left()));
    placement.moveTop(readInteger(ini, section, QStringLiteral("Top"), placement.top()));
    placement.setWidth(readInteger(ini, section, QStringLiteral("Width"), placement.width()));
    placement.setHeight(readInteger(ini, section, QStringLiteral("Height"), placement.height()));
    window.setGeometry(placement);
    fitIntoScreen(window);
}

void fitIntoScreen(QWidget& window)
{
    QRect placement = window.geometry();
    const QScreen* screen = QGuiApplication::screenAt(placement.center());
    bool onAScreen = false;
    for (const QScreen* each : QGuiApplication::screens())
        onAScreen = onAScreen || each->availableGeometry().intersects(placement);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The frame (title bar and borders) is known once the window is shown; before, none is.
    const QRect frame = window.frameGeometry();
    const QMargins margins(placement.left() - frame.left(), placement.top() - frame.top(),
                           frame.right() - placement.right(), frame.bottom() - placement.bottom());
    const QRect available = screen->availableGeometry().marginsRemoved(margins);
    placement.setWidth(std::min(placement.width(), available.width()));
    placement.setHeight(std::min(placement.height(), available.height()));
    if (!onAScreen)
        placement.moveCenter(available.center());
    if (placement != window.geometry())
        window.setGeometry(placement);
}

void storeWindowPlacement(const QWidget& window, const QString& settingsFile, const QString& section)
{
    const QRect placement = window.geometry();
    core::IniFile ini(settingsFile);
    // A placement stored already is not written again: a screen closed where it opened costs no
    // write of the file.
    bool changed = false;
    const auto store = [&](const QString& key, int value) {
        const QString text = QString::number(value);
        if (ini.value(section, key) == text)
            return;
        ini.setValue(section, key, text);
        changed = true;
    };
    store(QStringLiteral("Left"), placement.left());
    store(QStringLiteral("Top"), placement.top());
    store(QStringLiteral("Width"), placement.width());
    store(QStringLiteral("Height"), placement.height());
    if (changed)
        ini.save();
}

void keepWindowPlacement(QWidget* window, const QString& settingsFile, const QString& section)
{
    window->installEventFilter(new PlacementKeeper(window, settingsFile, section));
}

}  // namespace brevant::ui
