#pragma once

// The one edit mode of a record screen: browsing, adding or editing, exactly one at a time. A
// screen changes it with set() and reads it through the three flags its handlers test.

namespace brevant::ui {

class EditMode {
public:
    enum class Mode { Browse, Add, Edit };

    void set(Mode mode)
    {
        mode_ = mode;
        browsing_ = mode == Mode::Browse;
        adding_ = mode == Mode::Add;
        editing_ = mode == Mode::Edit;
    }
    Mode mode() const { return mode_; }
    // Adding or editing: the screen may not close, and its lists and navigation are off.
    bool entering() const { return mode_ != Mode::Browse; }

    // The flags, for screens that show them as their bBrowsing, bAdding and bEditing.
    const bool& browsing() const { return browsing_; }
    const bool& adding() const { return adding_; }
    const bool& editing() const { return editing_; }

private:
    Mode mode_ = Mode::Browse;
    bool browsing_ = true;
    bool adding_ = false;
    bool editing_ = false;
};

}  // namespace brevant::ui
