#pragma once

// The pages of a long report, recorded as pictures on a thread of their own, shown as a column of
// pages that scrolls: only the pages in sight are drawn, so that a report of thousands of pages
// shows at once, where the print preview widget would first copy every page. It zooms and moves
// between pages as the preview widget does.

#include <QGraphicsView>
#include <QSizeF>

namespace brevant::reports {

class RecordedPages;

class RecordedPagesView : public QGraphicsView {
public:
    explicit RecordedPagesView(QWidget* parent = nullptr);

    // Shows `pages` (which must outlive the view's use of them), each of `paperMm`.
    void showPages(const RecordedPages& pages, QSizeF paperMm);
    int pageCount() const { return pageCount_; }
    // The page at the middle of the view, from 1.
    int currentPage() const;
    void setCurrentPage(int page);

    void fitToWidth();
    void fitWholePage();
    void zoomIn();
    void zoomOut();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    enum class Fit { Width, WholePage, None };
    void applyFit();
    double pageTop(int page) const;

    int pageCount_ = 0;
    QSizeF pageSize_;  // in the pictures' pixels, the scene's units
    Fit fit_ = Fit::Width;
};

}  // namespace brevant::reports
