#include "platform/controls/TStatusBar.h"

#include <QPainter>
#include <QWidget>
#include <algorithm>

#include "platform/app/QtConvert.h"
#include "platform/controls/CallbackWidget.h"
#include "platform/controls/QtAlignment.h"
#include "platform/controls/TBevel.h"
#include "platform/core/Errors.h"

namespace {

// Text keeps this distance from its panel's bevel.
constexpr int kTextMargin = 2;

void DrawPanel(QPainter& painter, const TRect& place, const std::string& text, TAlignment alignment,
               const QColor& textColor) {
    QRect area(place.Left, place.Top, place.Width(), place.Height());
    DrawBevel(painter, area, bvLowered, 1);
    painter.setPen(textColor);
    area.adjust(kTextMargin, 0, -kTextMargin, 0);
    painter.drawText(area, static_cast<int>(ToQtHorizontal(alignment) | Qt::AlignVCenter),
                     ToQString(text));
}

}  // namespace

void TStatusPanel::SetText(const std::string& text) {
    text_ = text;
    bar_->PanelsChanged();
}

void TStatusPanel::SetWidth(int width) {
    width_ = width;
    bar_->PanelsChanged();
}

void TStatusPanel::SetAlignment(TAlignment alignment) {
    alignment_ = alignment;
    bar_->PanelsChanged();
}

TStatusPanel* TStatusPanels::Items(int index) const {
    if (index < 0 || index >= Count())
        throw Exception("リストのインデックスが範囲を超えています (" + std::to_string(index) + ")");
    return panels_[static_cast<std::size_t>(index)].get();
}

TStatusPanel* TStatusPanels::Add() {
    panels_.push_back(std::make_unique<TStatusPanel>(bar_));
    bar_->PanelsChanged();
    return panels_.back().get();
}

void TStatusPanels::Clear() {
    panels_.clear();
    bar_->PanelsChanged();
}

TStatusBar::TStatusBar(TComponent* owner) : TWinControl(owner, new CallbackWidget) {
    static_cast<CallbackWidget*>(Widget())->onPaint = [this](QWidget* self) { Paint(self); };
    Widget()->setFocusPolicy(Qt::NoFocus);
    SetFillsBackground(true);
}

void TStatusBar::SetSimplePanel(bool simple) {
    simplePanel_ = simple;
    PanelsChanged();
}

void TStatusBar::SetSimpleText(const std::string& text) {
    simpleText_ = text;
    PanelsChanged();
}

std::vector<TRect> TStatusBar::PanelRects(const std::vector<int>& widths, int barWidth,
                                          int barHeight) {
    std::vector<TRect> rects;
    int left = 0;
    for (std::size_t i = 0; i < widths.size(); ++i) {
        const bool last = i + 1 == widths.size();
        const int right = last ? std::max(left, barWidth) : left + std::max(0, widths[i]);
        rects.push_back(Rect(left, 0, right, barHeight));
        left = right;
    }
    return rects;
}

TRect TStatusBar::PanelRect(int index) const {
    panels_.Items(index);
    std::vector<int> widths;
    for (int i = 0; i < panels_.Count(); ++i) widths.push_back(panels_[i]->Width());
    return PanelRects(widths, ClientWidth(), ClientHeight())[static_cast<std::size_t>(index)];
}

void TStatusBar::PanelsChanged() { Invalidate(); }

void TStatusBar::Paint(QWidget* surface) {
    QPainter painter(surface);
    painter.setFont(ToQFont(*Font()));
    const QColor textColor = ToQColor(Font()->Color());
    if (simplePanel_) {
        DrawPanel(painter, ClientRect(), simpleText_, taLeftJustify, textColor);
        return;
    }
    for (int i = 0; i < panels_.Count(); ++i) {
        const TStatusPanel* panel = panels_[i];
        DrawPanel(painter, PanelRect(i), panel->Text(), panel->Alignment(), textColor);
    }
}
