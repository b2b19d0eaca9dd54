// Builds as a model library: Qt Core and the core's own headers are what models are made of.
#include "core/TextValue.h"

#include <QDate>
#include <QString>
#include <QStringList>

QString probeText() { return QDate(2026, 12, 16).toString(Qt::ISODate) + QStringList{"a", "b"}.join(','); }
