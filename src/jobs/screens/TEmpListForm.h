#pragma once

// The employee pick list: the company's employees and vehicles, one picked for a job. The job
// screen opens it window-modal with open(), enables `selectButton` only while adding or editing
// a job, and reads `bSelected` and `CodeHolder` (the EMPCODE) when it finishes.

#include "ui/common/PickList.h"

namespace brevant::jobs {

class TEmpListForm : public ui::PickList {
public:
    TEmpListForm(QString dataFolder, QString settingsFile, QWidget* parent = nullptr);
};

}  // namespace brevant::jobs
