#include "ui/common/PictureScreenLayout.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace brevant::ui {

PictureScreenButtons layOutPictureScreen(QDialog* screen, QWidget* pictureArea)
{
    PictureScreenButtons buttons{.exit = new QPushButton(QStringLiteral("Exit"), screen),
                                 .load = new QPushButton(QStringLiteral("Load"), screen),
                                 .clear = new QPushButton(QStringLiteral("Clear"), screen)};
    for (QPushButton* button : {buttons.exit, buttons.load, buttons.clear})
        button->setAutoDefault(false);
    auto* row = new QHBoxLayout;
    row->addWidget(buttons.load);
    row->addWidget(buttons.clear);
    row->addStretch();
    row->addWidget(buttons.exit);
    auto* layout = new QVBoxLayout(screen);
    layout->addWidget(pictureArea, 1);
    layout->addLayout(row);
    QObject::connect(buttons.exit, &QPushButton::clicked, screen, &QDialog::accept);
    return buttons;
}

}  // namespace brevant::ui
