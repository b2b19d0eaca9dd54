#pragma once

// Reads a printed PDF back with poppler's pdftotext and pdfinfo.

#include <QSize>
#include <QRectF>
#include <QSizeF>
#include <string>
#include <vector>

namespace brevant::test {

// The text of the whole file, or of one page (from 1), line by line, blanks between words
// squeezed to one.
std::string pdfText(const std::string& path, int page = 0);
int pdfPageCount(const std::string& path);
// The size of the first page in points.
QSizeF pdfPageSize(const std::string& path);
struct PdfWord {
    std::string text;
    QRectF box;  // in points from the top left of the page
};
// The words of one page (from 1) with their places.
std::vector<PdfWord> pdfWords(const std::string& path, int page);

// The pixel sizes of the images drawn in the file, in page order.
std::vector<QSize> pdfImageSizes(const std::string& path);

// The bar codes zbarimg reads on page `page` (from 1) rasterised by pdftoppm at `dpi` dots per
// inch, as a label printer of that resolution would print it; in zbarimg's order.
std::vector<std::string> pdfBarcodes(const std::string& path, int dpi, int page = 1);

// How often `needle` occurs in `text`.
int occurrences(const std::string& text, const std::string& needle);
// Whether the needles occur in `text` in this order.
bool inOrder(const std::string& text, const std::vector<std::string>& needles);

}  // namespace brevant::test
