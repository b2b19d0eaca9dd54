#include "stock/screens/StockScreensOffer.h"

#include "stock/screens/StockGroupPicker.h"
#include "stock/screens/StockItemPicker.h"
#include "stock/screens/TListDisCodesForm.h"
#include "stock/screens/TStockGroupListForm.h"

#include <QPushButton>

namespace brevant::stock {

void offerStockScreens()
{
    setStockCodePicker([](QWidget* parent, const QString& dataFolder, const QString& settingsFile,
                                    int iCoyCode, bool canSelect) -> std::optional<QString> {
        TListDisCodesForm list(dataFolder, settingsFile, parent);
        list.iCoyCode = iCoyCode;
        list.selectButton->setEnabled(canSelect);
        list.setWindowModality(Qt::WindowModal);
        if (list.exec() != QDialog::Accepted || !list.bSelected || list.CodeHolder.trimmed().isEmpty())
            return std::nullopt;
        return list.CodeHolder.trimmed();
    });
    setStockGroupPicker([](const StockGroupPickerCall& call, QWidget* parent,
                                      std::function<void(const QString&)> chosen) {
        auto* picker = new TStockGroupListForm(call.dataFolder, call.settingsFile, parent);
        picker->setAttribute(Qt::WA_DeleteOnClose);
        picker->iCoyCode = call.iCoyCode;
        picker->sLineCode = call.sLineCode;
        QObject::connect(picker, &QDialog::finished, picker, [picker, chosen = std::move(chosen)](int result) {
            if (result == QDialog::Accepted && !picker->sCodeHolder.isEmpty() && chosen)
                chosen(picker->sCodeHolder);
        });
        picker->setWindowModality(Qt::WindowModal);
        picker->open();
    });
}

}  // namespace brevant::stock
