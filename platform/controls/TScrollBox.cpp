/*
 * Scrolls by moving the child widgets of an inner viewport, beside two bars that display the state
 * held in horizontal_ and vertical_. A user's action runs from Bar to UserScroll, then as a
 * WM_HSCROLL or WM_VSCROLL message through Perform and WindowProc to WndProc, which passes it to
 * the model of that bar. UpdateScrollBars makes the state visible: it computes the layout, pulls
 * back positions that are too large and places the widgets. ChildWatcher requests it when children
 * change while automatic scrolling is on. The updating_ flag keeps the box's own moves from
 * starting another update.
 */
#include "platform/controls/TScrollBox.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>
#include <algorithm>

#include "platform/controls/CallbackWidget.h"
#include "platform/app/QtConvert.h"
#include "platform/app/TApplication.h"

namespace {

// Translates a Qt slider action into a Windows scroll code. Both directions share the vertical
// names, since the message itself tells which bar is meant. Actions without a counterpart give -1,
// which the caller drops.
int CodeOf(int sliderAction) {
    switch (sliderAction) {
        case QAbstractSlider::SliderSingleStepAdd:
            return SB_LINEDOWN;
        case QAbstractSlider::SliderSingleStepSub:
            return SB_LINEUP;
        case QAbstractSlider::SliderPageStepAdd:
            return SB_PAGEDOWN;
        case QAbstractSlider::SliderPageStepSub:
            return SB_PAGEUP;
        case QAbstractSlider::SliderToMinimum:
            return SB_TOP;
        case QAbstractSlider::SliderToMaximum:
            return SB_BOTTOM;
        case QAbstractSlider::SliderMove:
            return SB_THUMBTRACK;
        default:
            return -1;
    }
}

// The bars keep the desktop's look whatever colour the box has.
QPalette BarPalette() {
    QPalette palette = QApplication::palette();
    // Setting a role to the colour it already has marks it as explicitly set, and Qt then no
    // longer takes that role from the parent's palette.
    for (QPalette::ColorRole role :
         {QPalette::Window, QPalette::WindowText, QPalette::Button, QPalette::ButtonText,
          QPalette::Base, QPalette::Light, QPalette::Midlight, QPalette::Mid, QPalette::Dark,
          QPalette::Shadow})
        palette.setColor(role, palette.color(role));
    return palette;
}

}  // namespace

// A scroll bar that only shows the box's state and reports what the user does
// with it: each action as it comes, and the release of the button that ends it.
class TScrollBox::Bar : public QScrollBar {
public:
    Bar(TScrollBox* box, TScrollBarKind kind, QWidget* parent)
        : QScrollBar(kind == sbHorizontal ? Qt::Horizontal : Qt::Vertical, parent),
          box_(box),
          kind_(kind) {
        setFocusPolicy(Qt::NoFocus);
        setContextMenuPolicy(Qt::PreventContextMenu);
        setPalette(BarPalette());
        // Qt emits actionTriggered before it applies the move: sliderPosition() already holds the
        // wanted position while value() is still the old one. The box can therefore decide on
        // another position, which ShowBar then writes back.
        connect(this, &QAbstractSlider::actionTriggered, this, [this](int action) {
            const int code = CodeOf(action);
            if (code >= 0) box_->UserScroll(kind_, code, sliderPosition());
        });
        connect(this, &QAbstractSlider::sliderReleased, this,
                [this] { box_->UserScroll(kind_, SB_THUMBPOSITION, sliderPosition()); });
    }

protected:
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) pressed_ = true;
        QScrollBar::mousePressEvent(event);
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        // The base class goes first because it emits sliderReleased: at the end of a drag
        // SB_THUMBPOSITION is sent before the closing SB_ENDSCROLL.
        QScrollBar::mouseReleaseEvent(event);
        // Only a left press that began on this bar is closed with SB_ENDSCROLL.
        if (!pressed_ || event->button() != Qt::LeftButton) return;
        pressed_ = false;
        box_->UserScroll(kind_, SB_ENDSCROLL, 0);
    }
    // The wheel belongs to the window, which decides what it scrolls.
    void wheelEvent(QWheelEvent* event) override { event->ignore(); }

private:
    TScrollBox* box_;
    TScrollBarKind kind_;
    bool pressed_ = false;
};

// Hears of children that come, go, move or change size, for the automatic ranges.
class TScrollBox::ChildWatcher : public QObject {
public:
    ChildWatcher(TScrollBox* box, QWidget* viewport)
        : QObject(viewport), box_(box), viewport_(viewport) {
        viewport->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::ChildAdded:
            case QEvent::ChildRemoved: {
                if (watched != viewport_) break;
                // Used as a plain QObject only: at ChildAdded the child may still be under
                // construction, and at ChildRemoved its widget part may already be gone.
                QObject* child = static_cast<QChildEvent*>(event)->child();
                if (event->type() == QEvent::ChildAdded)
                    child->installEventFilter(this);
                else
                    child->removeEventFilter(this);
                box_->ScheduleUpdate();
                break;
            }
            case QEvent::Move:
            case QEvent::Resize:
            // Told also while the box itself is hidden, unlike Show and Hide.
            case QEvent::ShowToParent:
            case QEvent::HideToParent:
                // The viewport's own moves and resizes are left out, since UpdateScrollBars causes
                // them itself.
                if (watched != viewport_) box_->ScheduleUpdate();
                break;
            default:
                break;
        }
        // The watcher only listens; the event goes on to its receiver.
        return false;
    }

private:
    TScrollBox* box_;
    QWidget* viewport_;
};

TScrollBox::TScrollBox(TComponent* owner) : TWinControl(owner, new CallbackWidget) {
    // The outer widget: the border, and the viewport and bars inside it.
    auto* frame = static_cast<CallbackWidget*>(Widget());
    frame->onResize = [this] { UpdateScrollBars(); };
    frame->onPaint = [this](QWidget* self) { PaintBorder(self); };
    frame->setFocusPolicy(Qt::NoFocus);
    viewport_ = new QWidget(frame);
    horizontalBar_ = new Bar(this, sbHorizontal, frame);
    verticalBar_ = new Bar(this, sbVertical, frame);
    corner_ = new QWidget(frame);
    corner_->setPalette(BarPalette());
    corner_->setAutoFillBackground(true);
    WatchWidget(viewport_);
    childWatcher_ = new ChildWatcher(this, viewport_);
    // The default route for messages. Code that replaces WindowProc must call WndProc itself if
    // the box is still to scroll.
    WindowProc = [this](TMessage& message) { WndProc(message); };
    SetFillsBackground(true);
    UpdateScrollBars();
}

TScrollBox::~TScrollBox() {
    // The children go after this part of the box: no more automatic ranging.
    delete childWatcher_;
    childWatcher_ = nullptr;
}

QWidget* TScrollBox::ClientWidget() const { return viewport_; }

void TScrollBox::PaintBorder(QWidget* frame) {
    if (borderStyle_ != bsSingle) return;
    QPainter painter(frame);
    painter.setPen(ToQColor(clWindowFrame));
    painter.drawRect(frame->rect().adjusted(0, 0, -1, -1));
}

QScrollBar* TScrollBox::ScrollBarWidget(TScrollBarKind kind) const {
    return kind == sbHorizontal ? static_cast<QScrollBar*>(horizontalBar_) : verticalBar_;
}

int TScrollBox::BarExtent() const {
    return horizontalBar_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr,
                                                horizontalBar_);
}

ScrollArithmetic::Layout TScrollBox::ScrollLayout() const {
    const int border = BorderWidth();
    // Computed afresh on each call from the outer widget, so ClientWidth and ClientHeight do not
    // depend on the viewport having been placed yet. With a border of 1, a widget 200 wide offers
    // 198 to share between contents and bar.
    return ScrollArithmetic::LayOut(Widget()->width() - 2 * border, Widget()->height() - 2 * border,
                                    horizontal_.Range(), vertical_.Range(), horizontal_.Visible(),
                                    vertical_.Visible(), BarExtent());
}

int TScrollBox::ClientWidth() const { return ScrollLayout().clientWidth; }
int TScrollBox::ClientHeight() const { return ScrollLayout().clientHeight; }

int TScrollBox::AutoRange(TScrollBarKind kind) const {
    int range = 0;
    for (QObject* object : viewport_->children()) {
        if (!object->isWidgetType()) continue;
        const auto* child = static_cast<QWidget*>(object);
        // isHidden() is true only for children hidden themselves, so the range also comes out
        // right while the whole box is out of sight.
        if (child->isWindow() || child->isHidden()) continue;
        const QRect g = child->geometry();
        // Adding the position undoes the scrolling: a child placed at x = 10, 50 wide, stands at
        // -20 after scrolling by 30, and -20 + 50 + 30 gives 60 as before. Scrolling thus leaves
        // the range unchanged.
        range = std::max(range, kind == sbHorizontal ? g.x() + g.width() + horizontal_.position_
                                                     : g.y() + g.height() + vertical_.position_);
    }
    return range;
}

void TScrollBox::SetAutoScroll(bool autoScroll) {
    autoScroll_ = autoScroll;
    if (!autoScroll_) {
        // Switching off discards the ranges, while StopAutoScroll keeps the current ones as fixed
        // values.
        horizontal_.range_ = 0;
        vertical_.range_ = 0;
    }
    UpdateScrollBars();
}

void TScrollBox::StopAutoScroll() {
    if (!autoScroll_) return;
    // Measured before the flag is cleared, so the box keeps the extent it had under automatic
    // ranging.
    horizontal_.range_ = AutoRange(sbHorizontal);
    vertical_.range_ = AutoRange(sbVertical);
    autoScroll_ = false;
}

void TScrollBox::SetBorderStyle(TBorderStyle style) {
    borderStyle_ = style == bsNone ? bsNone : bsSingle;
    UpdateScrollBars();
    // UpdateScrollBars checks the size only when a bar comes or goes, but a changed border alters
    // the client area even without that.
    CheckResized();
    Invalidate();
}

void TScrollBox::ScrollTo(TScrollBarKind kind, int position) {
    TControlScrollBar& bar = kind == sbHorizontal ? horizontal_ : vertical_;
    // Takes the position as given; limits are the caller's business. Going from 0 to 30 moves the
    // children 30 pixels left or up.
    const int delta = position - bar.position_;
    if (delta == 0) return;
    bar.position_ = position;
    const bool wasUpdating = updating_;
    // The moves below reach ChildWatcher as Move events; the flag makes ScheduleUpdate ignore
    // them. The former value is restored because a caller may already have set it.
    updating_ = true;
    for (QObject* object : viewport_->children()) {
        if (!object->isWidgetType()) continue;
        auto* child = static_cast<QWidget*>(object);
        // Child windows stay where they are on the screen. Hidden children do move, so they are in
        // the right place when shown later.
        if (child->isWindow()) continue;
        child->move(kind == sbHorizontal ? child->pos() - QPoint(delta, 0)
                                         : child->pos() - QPoint(0, delta));
    }
    updating_ = wasUpdating;
    viewport_->update();
}

void TScrollBox::UpdateScrollBars() {
    // Placing widgets can lead back here, for instance through the frame's onResize; the nested
    // call is dropped.
    if (updating_) return;
    updating_ = true;
    const ScrollArithmetic::Layout layout = ScrollLayout();
    // A range that shrank, or a client area that grew, pulls the contents back.
    for (TControlScrollBar* bar : {&horizontal_, &vertical_}) {
        const bool shown = bar->kind_ == sbHorizontal ? layout.horizontalBar : layout.verticalBar;
        const int extent = bar->kind_ == sbHorizontal ? layout.clientWidth : layout.clientHeight;
        // A bar that is not shown allows only position 0, so contents cannot stay scrolled away
        // without a bar to bring them back.
        const int max = shown ? ScrollArithmetic::MaxPosition(bar->Range(), extent) : 0;
        if (bar->position_ > max) {
            updating_ = false;
            ScrollTo(bar->kind_, max);
            updating_ = true;
        }
    }
    const int border = BorderWidth();
    const int extent = BarExtent();
    viewport_->setGeometry(border, border, layout.clientWidth, layout.clientHeight);
    horizontalBar_->setGeometry(border, border + layout.clientHeight, layout.clientWidth, extent);
    verticalBar_->setGeometry(border + layout.clientWidth, border, extent, layout.clientHeight);
    corner_->setGeometry(border + layout.clientWidth, border + layout.clientHeight, extent, extent);
    // The square between the bars exists only when both are shown.
    corner_->setVisible(layout.horizontalBar && layout.verticalBar);
    ShowBar(horizontal_, horizontalBar_, layout.horizontalBar, layout.clientWidth);
    ShowBar(vertical_, verticalBar_, layout.verticalBar, layout.clientHeight);
    // Compared with the layout of the last update, so CheckResized below runs only when a bar
    // appeared or vanished.
    const bool barsChanged = layout.horizontalBar != shownLayout_.horizontalBar ||
                             layout.verticalBar != shownLayout_.verticalBar;
    shownLayout_ = layout;
    // Cleared before CheckResized, so that changes made in response to the new size can start an
    // update of their own.
    updating_ = false;
    // A bar that came or went changed the client size.
    if (barsChanged) CheckResized();
}

void TScrollBox::ShowBar(TControlScrollBar& model, QScrollBar* widget, bool shown, int extent) {
    widget->setVisible(shown);
    if (!shown) return;
    // The range comes before the value, as Qt clamps a value to the current range. Neither call
    // emits actionTriggered, so showing the state does not come back as a user's scroll.
    widget->setRange(0, ScrollArithmetic::MaxPosition(model.Range(), extent));
    widget->setPageStep(std::max(1, extent));
    widget->setSingleStep(std::max(1, model.increment_));
    // While the thumb is dragged it stays where the user holds it.
    if (!widget->isSliderDown()) widget->setValue(model.position_);
}

void TScrollBox::ScheduleUpdate() {
    // Without automatic scrolling the ranges do not follow the children. While an update is
    // pending, further changes join it, so adding many children costs one layout.
    if (!autoScroll_ || updating_ || updatePending_) return;
    updatePending_ = true;
    // Deferred to the event loop, when a child just added has usually been given its place and
    // size. Widget() as context cancels the call if the widget is destroyed first.
    QTimer::singleShot(0, Widget(), [this] {
        updatePending_ = false;
        UpdateScrollBars();
    });
}

void TScrollBox::UserScroll(TScrollBarKind kind, int code, int thumbPosition) {
    TMessage message =
        ScrollMessage(kind == sbHorizontal ? WM_HSCROLL : WM_VSCROLL, code, thumbPosition);
    // Handlers may read or replace the message on its way, as it goes through WindowProc and not
    // straight to the model.
    Application->Dispatch([&] { Perform(message); });
    // Whatever the handlers did, the bar shows the box's state.
    UpdateScrollBars();
}

void TScrollBox::Perform(TMessage& message) {
    // An emptied WindowProc falls back to the box's own handling.
    if (WindowProc)
        WindowProc(message);
    else
        WndProc(message);
}

void TScrollBox::WndProc(TMessage& message) {
    // Messages other than the two scroll messages are ignored here.
    if (message.Msg == WM_HSCROLL)
        horizontal_.ScrollMessage(ScrollCode(message), ScrollThumbPosition(message));
    else if (message.Msg == WM_VSCROLL)
        vertical_.ScrollMessage(ScrollCode(message), ScrollThumbPosition(message));
}

bool TScrollBox::HandleEvent(QWidget* watched, QEvent* event) {
    // The client size is the box's own business (bars come and go inside it).
    if (watched == viewport_ && event->type() == QEvent::Resize) return false;
    return TWinControl::HandleEvent(watched, event);
}

void TScrollBox::Resized() {
    // The bars and viewport are settled first, so the base class's resize handling meets the new
    // layout.
    UpdateScrollBars();
    TWinControl::Resized();
}
