#pragma once

// A multi-line text box that takes at most so many characters from the keyboard and from
// pasting, as a one-line field does with its maximum length. Text put in by the program (a
// stored note written by another program) is shown whole.

#include <QPlainTextEdit>

namespace brevant::ui {

class LimitedTextBox : public QPlainTextEdit {
public:
    LimitedTextBox(int maxLength, QWidget* parent = nullptr) : QPlainTextEdit(parent), maxLength_(maxLength) {}

    int maxLength() const { return maxLength_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    // How many more characters fit once the selection (which typing replaces) is gone.
    int room() const;

    int maxLength_;
};

}  // namespace brevant::ui
