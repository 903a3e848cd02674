#include "platform/controls/TSplitter.h"

#include <QPointer>
#include <QWidget>
#include <algorithm>

#include "platform/app/QtConvert.h"
#include "platform/app/TApplication.h"
#include "platform/controls/TWinControl.h"

// It lives in the parent's widget and may die with it.
class TSplitter::Line {
public:
    QPointer<QWidget> widget;
};

TSplitter::TSplitter(TComponent* owner)
    : TControl(owner, new QWidget), line_(std::make_unique<Line>()) {
    Widget()->setFocusPolicy(Qt::NoFocus);
    SetFillsBackground(true);
    SetBounds(0, 0, 3, 100);
    SetAlign(alLeft);
}

TSplitter::~TSplitter() { HideLine(); }

void TSplitter::SetAlign(TAlign align) {
    TControl::SetAlign(align);
    SetCursor(Horizontal() ? crHSplit : crVSplit);
}

int TSplitter::DraggedSize(TAlign align, int oldSize, int split, int minSize, int maxSize,
                           bool autoSnap) {
    const int wanted = align == alRight || align == alBottom ? oldSize - split : oldSize + split;
    int size = wanted;
    if (size < minSize)
        size = minSize;
    else if (size > maxSize)
        size = maxSize;
    if (autoSnap && size <= minSize) size = 0;
    return size;
}

TControl* TSplitter::FindControl() const {
    if (Parent() == nullptr) return nullptr;
    TPoint p = Point(Left(), Top());
    switch (Align()) {
        case alLeft:
            --p.X;
            break;
        case alRight:
            p.X += Width();
            break;
        case alTop:
            --p.Y;
            break;
        case alBottom:
            p.Y += Height();
            break;
        default:
            return nullptr;
    }
    const bool towardOrigin = Align() == alLeft || Align() == alTop;
    for (int i = 0; i < Parent()->ControlCount(); ++i) {
        TControl* c = Parent()->Controls(i);
        if (c == this || !c->Visible() || !c->Enabled()) continue;
        TRect r = c->BoundsRect();
        // A closed control still has an edge to find.
        if (r.Width() == 0) (towardOrigin ? r.Left : r.Right) += towardOrigin ? -1 : 1;
        if (r.Height() == 0) (towardOrigin ? r.Top : r.Bottom) += towardOrigin ? -1 : 1;
        if (p.X >= r.Left && p.X < r.Right && p.Y >= r.Top && p.Y < r.Bottom) return c;
    }
    return nullptr;
}

int TSplitter::SizeOf(const TControl* control) const {
    return Horizontal() ? control->Width() : control->Height();
}

int TSplitter::MaxSizeFor(const TControl* control) const {
    const TWinControl* parent = Parent();
    int room = (Horizontal() ? parent->ClientWidth() : parent->ClientHeight()) - minSize_;
    for (int i = 0; i < parent->ControlCount(); ++i) {
        const TControl* c = parent->Controls(i);
        if (!c->Visible()) continue;
        const bool sameAxis = Horizontal() ? c->Align() == alLeft || c->Align() == alRight
                                           : c->Align() == alTop || c->Align() == alBottom;
        if (sameAxis) room -= SizeOf(c);
    }
    return room + SizeOf(control);
}

void TSplitter::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    if (button == mbLeft) {
        control_ = FindControl();
        if (control_ != nullptr) {
            downPosition_ = Horizontal() ? x : y;
            oldSize_ = SizeOf(control_);
            newSize_ = oldSize_;
            maxSize_ = MaxSizeFor(control_);
            ShowLine(0);
        }
    }
    TControl::MouseDown(button, shift, x, y);
}

void TSplitter::MouseMove(TShiftState shift, int x, int y) {
    if (control_ != nullptr) {
        const int split = (Horizontal() ? x : y) - downPosition_;
        newSize_ = DraggedSize(Align(), oldSize_, split, minSize_, maxSize_, autoSnap_);
        if (resizeStyle_ == rsUpdate)
            Resize(newSize_);
        else
            ShowLine(Align() == alRight || Align() == alBottom ? oldSize_ - newSize_
                                                               : newSize_ - oldSize_);
    }
    TControl::MouseMove(shift, x, y);
}

void TSplitter::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    if (button == mbLeft && control_ != nullptr) {
        HideLine();
        Resize(newSize_);
        control_ = nullptr;
    }
    TControl::MouseUp(button, shift, x, y);
}

void TSplitter::Resize(int newSize) {
    if (control_ == nullptr || newSize == SizeOf(control_)) return;
    if (Horizontal()) {
        const int right = control_->Left() + control_->Width();
        control_->SetBounds(Align() == alRight ? right - newSize : control_->Left(),
                            control_->Top(), newSize, control_->Height());
    } else {
        const int bottom = control_->Top() + control_->Height();
        control_->SetBounds(control_->Left(),
                            Align() == alBottom ? bottom - newSize : control_->Top(),
                            control_->Width(), newSize);
    }
    Fire(OnMoved, this);
}

void TSplitter::ShowLine(int split) {
    if (resizeStyle_ == rsNone || resizeStyle_ == rsUpdate || Parent() == nullptr) return;
    QWidget* line = line_->widget;
    if (line == nullptr) {
        line = new QWidget(Widget()->parentWidget());
        line->setAttribute(Qt::WA_TransparentForMouseEvents);
        QPalette palette = line->palette();
        palette.setColor(QPalette::Window, ToQColor(clGray));
        line->setPalette(palette);
        line->setAutoFillBackground(true);
        line_->widget = line;
    }
    QRect place = Widget()->geometry();
    place.translate(Horizontal() ? split : 0, Horizontal() ? 0 : split);
    line->setGeometry(place);
    line->show();
    line->raise();
}

void TSplitter::HideLine() { delete line_->widget.data(); }
