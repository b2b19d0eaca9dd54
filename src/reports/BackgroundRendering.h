#pragma once

// A rendering of a long report on a thread of its own, so that the program answers while it
// runs: the windows' thread reads its progress (rows done of rows in all) when it likes, may
// cancel it, and hears `finished` when it ends. The work must touch no window and no
// connection that the windows' thread uses meanwhile (a report with a connection of its own,
// drawing into a PDF file or page pictures). Destroying it cancels the work and waits for it.

#include "reports/Report.h"

#include <QObject>
#include <atomic>
#include <functional>
#include <string>
#include <thread>

namespace brevant::reports {

class BackgroundRendering : public QObject {
    Q_OBJECT
public:
    // `work` renders with the progress it is given and tells whether it completed.
    using Work = std::function<bool(const RenderProgress& progress)>;

    explicit BackgroundRendering(Work work, QObject* parent = nullptr);
    ~BackgroundRendering() override;

    size_t done() const { return done_; }
    size_t total() const { return total_; }
    bool running() const { return running_; }
    void cancel() { cancelled_ = true; }
    bool cancelled() const { return cancelled_; }
    // Why the work failed (the error's text), once finished.
    const std::string& failure() const { return failure_; }

signals:
    // On the windows' thread; `completed` is false when the work was cancelled or failed.
    void finished(bool completed);

private:
    std::atomic<size_t> done_{0};
    std::atomic<size_t> total_{0};
    std::atomic<bool> cancelled_{false};
    std::atomic<bool> running_{true};
    std::string failure_;  // written by the work before it finishes
    std::thread thread_;
};

}  // namespace brevant::reports
