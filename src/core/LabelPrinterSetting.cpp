#include "core/LabelPrinterSetting.h"

#include "core/IniFile.h"

namespace brevant::core {

QString labelPrinterSetting(const QString& settingsFile)
{
    if (settingsFile.isEmpty())
        return {};
    return IniFile(settingsFile).value(kPrintersSection, kLabelPrinterKey).value_or(QString());
}

}  // namespace brevant::core
