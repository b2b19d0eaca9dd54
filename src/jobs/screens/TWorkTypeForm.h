#pragma once

// The work type pick list: the company's work types, one picked for a job. The job screen
// opens it window-modal with open(), enables `selectButton` only while adding or editing a job,
// and reads `bSelected` and `CodeHolder` (the TYPECODE) when it finishes.

#include "ui/common/PickList.h"

namespace brevant::jobs {

class TWorkTypeForm : public ui::PickList {
public:
    TWorkTypeForm(QString dataFolder, QString settingsFile, QWidget* parent = nullptr);
};

}  // namespace brevant::jobs
