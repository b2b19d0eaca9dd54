#include "support/PdfPages.h"

#include "support/ExternalProcess.h"

#include <QRegularExpression>
#include <QString>
#include <stdexcept>

namespace brevant::test {

namespace {

ProcessResult mustRun(const QString& program, const QStringList& arguments)
{
    ProcessResult result = runProcess(program, arguments);
    if (result.exitCode != 0)
        throw std::runtime_error(program.toStdString() + " failed: " + result.err);
    return result;
}

std::string pdfInfo(const std::string& path)
{
    return mustRun("pdfinfo", {QString::fromStdString(path)}).out;
}

}  // namespace

std::string pdfText(const std::string& path, int page)
{
    QStringList arguments{"-layout"};
    if (page > 0)
        arguments << "-f" << QString::number(page) << "-l" << QString::number(page);
    arguments << QString::fromStdString(path) << "-";
    // Columns come out padded to their place on the page; one blank between words is enough.
    QString text = QString::fromStdString(mustRun("pdftotext", arguments).out);
    text.replace(QRegularExpression(" {2,}"), " ");
    return text.toStdString();
}

int pdfPageCount(const std::string& path)
{
    const auto match = QRegularExpression(R"(Pages:\s+(\d+))").match(QString::fromStdString(pdfInfo(path)));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

QSizeF pdfPageSize(const std::string& path)
{
    const auto match =
        QRegularExpression(R"(Page size:\s+([\d.]+) x ([\d.]+) pts)").match(QString::fromStdString(pdfInfo(path)));
    return match.hasMatch() ? QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble()) : QSizeF();
}

std::vector<std::string> pdfBarcodes(const std::string& path, int dpi, int page)
{
    const QString pdf = QString::fromStdString(path);
    const QString prefix = pdf + QStringLiteral(".page%1-%2dpi").arg(page).arg(dpi);
    mustRun("pdftoppm", {"-r", QString::number(dpi), "-f", QString::number(page), "-l", QString::number(page), "-png",
                         "-singlefile", pdf, prefix});
    // zbarimg exits 4 when it finds no symbol, which is an answer here.
    const ProcessResult scan = runProcess("zbarimg", {"--raw", "-q", prefix + ".png"});
    if (scan.exitCode != 0 && scan.exitCode != 4)
        throw std::runtime_error("zbarimg failed: " + scan.err);
    std::vector<std::string> codes;
    for (const QString& line : QString::fromStdString(scan.out).split(u'\n', Qt::SkipEmptyParts))
        codes.push_back(line.trimmed().toStdString());
    return codes;
}

std::vector<PdfWord> pdfWords(const std::string& path, int page)
{
    const std::string boxes = mustRun("pdftotext", {"-bbox", "-f", QString::number(page), "-l", QString::number(page),
                                                    QString::fromStdString(path), "-"})
                                  .out;
    static const QRegularExpression pattern(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    std::vector<PdfWord> words;
    for (const auto& match : pattern.globalMatch(QString::fromStdString(boxes))) {
        const QPointF topLeft(match.captured(1).toDouble(), match.captured(2).toDouble());
        const QPointF bottomRight(match.captured(3).toDouble(), match.captured(4).toDouble());
        words.push_back({match.captured(5).toStdString(), QRectF(topLeft, bottomRight)});
    }
    return words;
}

std::vector<QSize> pdfImageSizes(const std::string& path)
{
    // pdfimages -list: two heading lines, then "page num type width height ..." per image.
    const QStringList lines = QString::fromStdString(mustRun("pdfimages", {"-list", QString::fromStdString(path)}).out)
                                  .split('\n', Qt::SkipEmptyParts);
    std::vector<QSize> sizes;
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QStringList columns = lines[i].split(' ', Qt::SkipEmptyParts);
        if (columns.size() > 4 && columns[2] == "image")
            sizes.emplace_back(columns[3].toInt(), columns[4].toInt());
    }
    return sizes;
}

int occurrences(const std::string& text, const std::string& needle)
{
    int count = 0;
    for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + needle.size()))
        ++count;
    return count;
}

bool inOrder(const std::string& text, const std::vector<std::string>& needles)
{
    size_t at = 0;
    for (const std::string& needle : needles) {
        at = text.find(needle, at);
        if (at == std::string::npos)
            return false;
        at += needle.size();
    }
    return true;
}

}  // namespace brevant::test
