#include "ui/common/WindowLookup.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

namespace brevant::ui {

QWidget* GetHandle(const QString& caption)
{
    // The application's list of top-level widgets has no order; its list of windows does.
    const QWidgetList widgets = QApplication::topLevelWidgets();
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        for (QWidget* widget : widgets)
            if (widget->windowHandle() == window && widget->isVisible() && widget->windowTitle() == caption)
                return widget;
    }
    return nullptr;
}

}  // namespace brevant::ui
