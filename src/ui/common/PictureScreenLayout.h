#pragma once

// The layout of the picture screens (customer picture, stock item picture): the picture's area
// taking the window, and under it "Load" and "Clear" on the left and "Exit" on the right, which
// closes the screen with OK. None of the buttons is a default button.

class QDialog;
class QPushButton;
class QWidget;

namespace brevant::ui {

struct PictureScreenButtons {
    QPushButton* exit = nullptr;
    QPushButton* load = nullptr;
    QPushButton* clear = nullptr;
};

PictureScreenButtons layOutPictureScreen(QDialog* screen, QWidget* pictureArea);

}  // namespace brevant::ui
