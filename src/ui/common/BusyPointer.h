#pragma once

// The busy pointer over the whole program for as long as the object lives, so that it is put
// back on every way out of a long operation.

#include <QCursor>
#include <QGuiApplication>

namespace brevant::ui {

class BusyPointer {
public:
    BusyPointer() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QGuiApplication::restoreOverrideCursor(); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

}  // namespace brevant::ui
