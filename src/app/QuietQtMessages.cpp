#include "app/QuietQtMessages.h"

#include <QtGlobal>

namespace brevant::app {

namespace {

QtMessageHandler previousHandler = nullptr;

void printFatalOnly(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg && previousHandler != nullptr)
        previousHandler(type, context, message);
}

}  // namespace

void keepQtMessagesOffTheTerminal()
{
    previousHandler = qInstallMessageHandler(printFatalOnly);
}

}  // namespace brevant::app
