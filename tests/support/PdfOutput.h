#pragma once

// Printing to a PDF file in tests, and reading the file back with poppler's
// tools (pdfinfo, pdfimages, pdftoppm). Header only: include it from tests
// that link the platform library.

#include <gtest/gtest.h>

#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QRect>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <string>
#include <vector>

#include "platform/print/TPrinter.h"

namespace PdfOutput {

// The printer's page: a printable area of width x height printer pixels at
// dpi, without margins (the choice a test makes in the printer-setup dialog).
inline void SetPage(TPrinter* printer, int width, int height, int dpi = 600) {
    QPrinter* device = printer->Device();
    device->setResolution(dpi);
    device->setFullPage(false);
    const double inch = 72.0 / dpi;
    const QPageSize size(QSizeF(std::min(width, height) * inch, std::max(width, height) * inch),
                         QPageSize::Point, QString(), QPageSize::ExactMatch);
    device->setPageLayout(
        QPageLayout(size, width > height ? QPageLayout::Landscape : QPageLayout::Portrait,
                    QMarginsF(0, 0, 0, 0), QPageLayout::Point));
}

// The printer writes its documents to a PDF file at path (the choice a test
// makes in the print dialog).
inline void PrintToFile(TPrinter* printer, const std::string& path) {
    printer->Device()->setOutputFormat(QPrinter::PdfFormat);
    printer->Device()->setOutputFileName(QString::fromStdString(path));
}

// Both: documents go to path on pages of width x height printer pixels.
inline void PrintTo(TPrinter* printer, const std::string& path, int width, int height,
                    int dpi = 600) {
    PrintToFile(printer, path);
    SetPage(printer, width, height, dpi);
}

inline bool ToolsPresent() {
    for (const char* tool : {"pdfinfo", "pdfimages", "pdftoppm"})
        if (QStandardPaths::findExecutable(tool).isEmpty()) return false;
    return true;
}

inline QString Run(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

struct Info {
    int Pages = 0;
    std::string Title;
};

// What pdfinfo says of the file; no pages when it is not a PDF file.
inline Info ReadInfo(const std::string& path) {
    Info info;
    const QString text = Run("pdfinfo", {"-enc", "UTF-8", QString::fromStdString(path)});
    for (const QString& line : text.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon < 0) continue;
        const QString key = line.left(colon), value = line.mid(colon + 1).trimmed();
        if (key == "Pages") info.Pages = value.toInt();
        if (key == "Title") info.Title = value.toStdString();
    }
    return info;
}

struct Image {
    int Width = 0;
    int Height = 0;
    std::string Colour;  // "rgb", "gray", ...
};

// The pictures placed in the file, as pdfimages lists them.
inline std::vector<Image> ReadImages(const std::string& path) {
    std::vector<Image> images;
    const QStringList lines = Run("pdfimages", {"-list", QString::fromStdString(path)}).split('\n');
    for (qsizetype i = 2; i < lines.size(); ++i) {  // after the two heading lines
        const QStringList fields = lines[i].simplified().split(' ');
        if (fields.size() < 6 || fields[2] != "image") continue;
        images.push_back({fields[3].toInt(), fields[4].toInt(), fields[5].toStdString()});
    }
    return images;
}

// The first page drawn at dpi.
inline QImage RenderFirstPage(const std::string& path, int dpi) {
    const QString out = QString::fromStdString(path) + "-page";
    Run("pdftoppm", {"-aa", "no", "-aaVector", "no", "-r", QString::number(dpi), "-f", "1", "-l",
                     "1", "-singlefile", "-png", QString::fromStdString(path), out});
    return QImage(out + ".png");
}

// The bounding box of the pixels that pass `keep` (empty when none does).
template <class Keep>
QRect BoundsWhere(const QImage& image, Keep keep) {
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (keep(image.pixel(x, y))) box |= QRect(x, y, 1, 1);
    return box;
}

// The edges of a rectangle found on a rendered page lie within one pixel of
// the expected ones (the renderer may take in the pixel an edge touches).
inline testing::AssertionResult NearlyAt(const QRect& found, const QRect& expected) {
    const int off[] = {found.left() - expected.left(), found.top() - expected.top(),
                       found.right() - expected.right(), found.bottom() - expected.bottom()};
    for (int d : off)
        if (d < -1 || d > 1)
            return testing::AssertionFailure()
                   << "found (" << found.left() << ", " << found.top() << ") - (" << found.right()
                   << ", " << found.bottom() << "), expected (" << expected.left() << ", "
                   << expected.top() << ") - (" << expected.right() << ", " << expected.bottom()
                   << ")";
    return testing::AssertionSuccess();
}

}  // namespace PdfOutput
