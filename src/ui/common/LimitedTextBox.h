#pragma once

// A multi-line text box that takes at most so many characters from the keyboard, an input
// method, pasting and dropping, as a one-line field does with its maximum length, and, once it
// knows its table's code page, only characters that the code page can store (others are refused
// with a message naming them). Tab and Shift+Tab move the focus on, as in every entry field.
// Text put in by the program (a stored note written by another program) is shown whole.

#include <QPlainTextEdit>
#include <memory>

namespace brevant::engine {
class CodePage;
}

namespace brevant::ui {

class LimitedTextBox : public QPlainTextEdit {
public:
    explicit LimitedTextBox(int maxLength, QWidget* parent = nullptr);
    ~LimitedTextBox() override;

    int maxLength() const { return maxLength_; }
    void setMaxLength(int maxLength) { maxLength_ = maxLength; }
    void setCodePage(std::shared_ptr<const engine::CodePage> codePage) { codePage_ = std::move(codePage); }

protected:
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    // How many more characters fit once the selection (which typing replaces) is gone.
    int room() const;
    // Refuses text with characters the code page lacks; true when refused.
    bool refusesUnstorable(const QString& text);
    // The last guard: an edit of the user's that went past the limit by any other way loses
    // what it added beyond it.
    void cutWhatWentPastTheLimit();

    int maxLength_;
    std::shared_ptr<const engine::CodePage> codePage_;
    int lastChangeEnd_ = 0;
    int lastChangeAdded_ = 0;
    bool cutting_ = false;
    bool userInput_ = false;  // an event of the box is being handled: a change is the user's
};

}  // namespace brevant::ui
