#include "stock/MaterialsListOffer.h"

#include "services/StockItemPicker.h"
#include "stock/TListDisCodesForm.h"

#include <QPushButton>

namespace brevant::stock {

void offerMaterialsList()
{
    services::setStockCodePicker([](QWidget* parent, const QString& dataFolder, const QString& settingsFile,
                                    int iCoyCode, bool canSelect) -> std::optional<QString> {
        TListDisCodesForm list(dataFolder, settingsFile, parent);
        list.iCoyCode = iCoyCode;
        list.selectButton->setEnabled(canSelect);
        list.setWindowModality(Qt::WindowModal);
        if (list.exec() != QDialog::Accepted || !list.bSelected || list.CodeHolder.trimmed().isEmpty())
            return std::nullopt;
        return list.CodeHolder.trimmed();
    });
}

}  // namespace brevant::stock
