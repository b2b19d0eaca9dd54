#include "reports/BackgroundRendering.h"

#include <QMetaObject>

namespace brevant::reports {

BackgroundRendering::BackgroundRendering(Work work, QObject* parent) : QObject(parent)
{
    thread_ = std::thread([this, work = std::move(work)] {
        bool completed = false;
        try {
            completed = work([this](size_t done, size_t total) {
                done_ = done;
                total_ = total;
                return !cancelled_;
            });
        } catch (const std::exception& e) {
            failure_ = e.what();  // a report that cannot be read renders nothing
        } catch (...) {
            failure_ = "the report could not be rendered";
        }
        completed = completed && !cancelled_;
        running_ = false;
        QMetaObject::invokeMethod(this, [this, completed] { emit finished(completed); }, Qt::QueuedConnection);
    });
}

BackgroundRendering::~BackgroundRendering()
{
    cancel();
    if (thread_.joinable())
        thread_.join();
}

}  // namespace brevant::reports
