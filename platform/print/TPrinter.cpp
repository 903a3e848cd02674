#include "platform/print/TPrinter.h"

#include <QPainter>
#include <QPrinter>

#include "platform/app/QtConvert.h"
#include "platform/core/Errors.h"
#include "platform/graphics/TCanvas.h"

TPrinter::TPrinter() : device_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {}

TPrinter::~TPrinter() {
    if (Printing()) painter_->end();
}

std::string TPrinter::Title() const { return ToStdString(device_->docName()); }

void TPrinter::SetTitle(const std::string& title) { device_->setDocName(ToQString(title)); }

void TPrinter::BeginDoc() {
    if (Printing()) throw EPrinter("印刷中です");
    auto painter = std::make_unique<QPainter>();
    if (!painter->begin(device_.get())) throw EPrinter("印刷を開始できません");
    canvas_ = TCanvas::OnPainter(painter.get());
    painter_ = std::move(painter);
}

void TPrinter::EndDoc() {
    if (!Printing()) return;
    canvas_.reset();
    const bool ended = painter_->end();
    painter_.reset();
    if (!ended) throw EPrinter("印刷を終了できません");
}

int TPrinter::PageWidth() const { return device_->width(); }

int TPrinter::PageHeight() const { return device_->height(); }

TCanvas* TPrinter::Canvas() {
    if (!Printing()) throw EPrinter("印刷中ではありません");
    return canvas_.get();
}

TPrinter* Printer() {
    // Kept to the end of the program, as the system's printer object is; not
    // destroyed at exit, when the print system's plug-in may be gone already.
    static TPrinter* const printer = new TPrinter;
    return printer;
}
