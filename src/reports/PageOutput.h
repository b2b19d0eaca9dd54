#pragma once

// Where a rendering of a report draws its pages: a printer (or PDF file) as it renders, or
// pictures of the pages, recorded away from the windows' thread and drawn on the preview's
// printer afterwards. The bands are laid out for the output's metrics device either way, so that
// the pages break where the printer's would.

#include <QPicture>
#include <QPrinter>
#include <deque>

class QPainter;
class QPaintDevice;

namespace brevant::reports {

class PageOutput {
public:
    virtual ~PageOutput() = default;
    virtual const QPaintDevice& metrics() const = 0;
    virtual bool begin(QPainter& painter) = 0;
    virtual void newPage(QPainter& painter) = 0;
    virtual void end(QPainter& painter) = 0;
};

class PrinterPages : public PageOutput {
public:
    explicit PrinterPages(QPrinter& printer) : printer_(printer) {}
    const QPaintDevice& metrics() const override { return printer_; }
    bool begin(QPainter& painter) override;
    void newPage(QPainter& painter) override;
    void end(QPainter& painter) override;

private:
    QPrinter& printer_;
};

// Pages recorded as pictures, laid out for `metrics` (a printer set up as the one the pages will
// be drawn on, used for nothing else while recording) and drawn at the pictures' resolution,
// which scales to the printer's as they are drawn on it.
class RecordedPages : public PageOutput {
public:
    explicit RecordedPages(const QPaintDevice& metrics) : metrics_(metrics) {}
    const QPaintDevice& metrics() const override { return metrics_; }
    bool begin(QPainter& painter) override;
    void newPage(QPainter& painter) override;
    void end(QPainter& painter) override;

    size_t pageCount() const { return pages_.size(); }
    const QPicture& page(size_t index) const { return pages_[index]; }
    // Draws the pages on `printer`, one page each.
    void drawOn(QPrinter& printer) const;

private:
    const QPaintDevice& metrics_;
    std::deque<QPicture> pages_;
};

}  // namespace brevant::reports
