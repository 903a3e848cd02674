/*
 * Connects one QWidget to the control model. Qt's events pass through the Bridge filter to
 * HandleEvent, which calls virtual methods such as MouseDown, Click and Resized, and these raise
 * the program's events through Fire. In the other direction, setters store a value and then push
 * it to the widget, often through an Apply method that derived controls can replace. Bounds have
 * two paths: SetBounds also records the anchor distances and realigns the parent, while
 * PlaceWidget, meant for layout, does neither.
 */
#include "platform/controls/TControl.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPointer>
#include <QVariant>
#include <QWidget>
#include <algorithm>

#include "platform/app/QtConvert.h"
#include "platform/app/TApplication.h"
#include "platform/controls/TPopupMenu.h"
#include "platform/controls/TWinControl.h"

namespace {

// The dynamic property that leads from a widget back to its control. The constructor sets it,
// ControlOf reads it and the destructor clears it.
constexpr const char* kControlProperty = "lumirelControl";

}  // namespace

// Watches the control's widgets and hands their events to the control.
class TControl::Bridge : public QObject {
public:
    explicit Bridge(TControl* control, QWidget* widget) : control_(control), widget_(widget) {}

    // A false result lets the event go on to the widget. The isWidgetType check is what makes the
    // cast below valid.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (control_ == nullptr || !watched->isWidgetType()) return false;
        return control_->HandleEvent(static_cast<QWidget*>(watched), event);
    }

    // After this the filter passes events by, so a control being destroyed gets none of them.
    void Detach() { control_ = nullptr; }
    QWidget* Widget() const { return widget_.data(); }

private:
    TControl* control_;
    // Becomes null if Qt deletes the widget first, for instance along with its Qt parent; the
    // control's destructor then has nothing to delete.
    QPointer<QWidget> widget_;
};

TControl::TControl(TComponent* owner, QWidget* widget)
    : TComponent(owner), bridge_(std::make_unique<Bridge>(this, widget)) {
    Application->Attach();
    widget->setProperty(kControlProperty, QVariant::fromValue(static_cast<void*>(this)));
    font_.OnChange = [this] { FontChanged(); };
    WatchWidget(widget);
    // Virtual calls made during construction stop at this class, so a derived ApplyFont does not
    // run here.
    ApplyFont();
}

TControl::~TControl() {
    // Must come before the widget is deleted: the derived parts of the control are already gone,
    // and deleting a widget can still send it events.
    bridge_->Detach();
    TWinControl* parent = parent_;
    {
        DestroyingScope scope;  // what Qt does while the widget goes raises no events
        if (parent_ != nullptr) parent_->RemoveControl(this);
        if (QWidget* widget = bridge_->Widget()) {
            widget->setProperty(kControlProperty, QVariant());
            delete widget;
        }
    }
    // The siblings close up, unless the parent is going as well.
    if (parent != nullptr && align_ != alNone && !TComponent::Destroying()) parent->Realign();
}

QWidget* TControl::Widget() const { return bridge_->Widget(); }

QWidget* TControl::ClientWidget() const { return Widget(); }

TControl* TControl::ControlOf(const QWidget* widget) {
    // Inner widgets, such as the viewport of a scroll area, carry no property of their own, so the
    // walk goes up to the first widget that does. The result is null if there is none.
    for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        const QVariant v = w->property(kControlProperty);
        if (v.isValid()) return static_cast<TControl*>(v.value<void*>());
    }
    return nullptr;
}

void TControl::WatchWidget(QWidget* widget) {
    widget->installEventFilter(bridge_.get());
    // Without tracking, Qt reports moves only while a button is held, and OnMouseMove would miss
    // plain hovering.
    widget->setMouseTracking(true);
    // A control gets its own mouse events; they never reach its parent as well.
    widget->setAttribute(Qt::WA_NoMousePropagation);
}

void TControl::SetParent(TWinControl* parent) {
    if (parent == parent_) return;
    QWidget* widget = Widget();
    if (parent_ != nullptr) parent_->RemoveControl(this);
    parent_ = parent;
    if (parent_ == nullptr) {
        widget->hide();
        widget->setParent(nullptr);
        return;
    }
    // QWidget::setParent hides the widget and moves it to the new parent's origin, so the geometry
    // is saved here and put back, and the visibility is applied again further down.
    const QRect geometry = widget->geometry();
    widget->setParent(parent_->ContainerWidget());
    widget->setGeometry(geometry);
    parent_->InsertControl(this);
    // These three read from parent_, so they come after it is set; each does nothing once the
    // control has a setting of its own.
    ParentFontChanged();
    ParentColorChanged();
    ParentShowHintChanged();
    widget->setVisible(visible_);
    // The distances must refer to the new parent, and to the bounds the control brought along,
    // before Realign may move it.
    RecordAnchorDistances();
    // The newcomer wins ties with the controls already aligned there.
    parent_->Realign(this);
}

TRect TControl::BoundsRect() const {
    const QRect g = Widget()->geometry();
    return Bounds(g.x(), g.y(), g.width(), g.height());
}

void TControl::SetLeft(int left) { SetBounds(left, Top(), Width(), Height()); }
void TControl::SetTop(int top) { SetBounds(Left(), top, Width(), Height()); }
void TControl::SetWidth(int width) { SetBounds(Left(), Top(), width, Height()); }
void TControl::SetHeight(int height) { SetBounds(Left(), Top(), Width(), height); }

void TControl::SetBounds(int left, int top, int width, int height) {
    // Negative sizes become 0. Bounds set this way are the new reference for the anchors, hence
    // the fresh record of the distances.
    PlaceWidget(Bounds(left, top, std::max(0, width), std::max(0, height)));
    RecordAnchorDistances();
    if (parent_ != nullptr) parent_->Realign(this);
}

void TControl::PlaceWidget(const TRect& bounds) {
    Widget()->setGeometry(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
    BoundsPlaced();
    // A hidden widget hears of its new size only when shown; lay out now.
    CheckResized();
}

int TControl::ClientWidth() const { return ClientWidget()->width(); }
int TControl::ClientHeight() const { return ClientWidget()->height(); }
// Adds the width that lies outside the client area: with Width 210 and ClientWidth 200, asking for
// 300 sets Width to 310.
void TControl::SetClientWidth(int width) { SetWidth(width + Width() - ClientWidth()); }
void TControl::SetClientHeight(int height) { SetHeight(height + Height() - ClientHeight()); }

TPoint TControl::ClientToScreen(TPoint point) const {
    return ToTPoint(ClientWidget()->mapToGlobal(ToQPoint(point)));
}

TPoint TControl::ScreenToClient(TPoint point) const {
    return ToTPoint(ClientWidget()->mapFromGlobal(ToQPoint(point)));
}

void TControl::SetAlign(TAlign align) {
    if (align == align_) return;
    align_ = align;
    if (parent_ != nullptr) parent_->Realign(this);
}

void TControl::SetAnchors(TAnchors anchors) {
    anchors_ = anchors;
    RecordAnchorDistances();
}

void TControl::RecordAnchorDistances() {
    if (parent_ == nullptr) return;
    const TRect b = BoundsRect();
    // A right edge at 180 in a parent 200 wide stores 20. ApplyAnchors works from this stored
    // value and does not update it, so a control squeezed to nothing in a small parent gets its
    // size back when the parent grows.
    anchorRight_ = parent_->ClientWidth() - b.Right;
    anchorBottom_ = parent_->ClientHeight() - b.Bottom;
}

// Left and top anchors alone need no work, as the position already counts from there. With 20
// stored and a parent now 260 wide, the right edge goes to 240: with akLeft as well the control
// stretches, without it the control shifts at the same width.
void TControl::ApplyAnchors(int parentWidth, int parentHeight) {
    if (align_ != alNone) return;
    TRect b = BoundsRect();
    if (anchors_ & akRight) {
        const int right = parentWidth - anchorRight_;
        if (anchors_ & akLeft)
            b.Right = std::max(b.Left, right);
        else
            b = Bounds(right - b.Width(), b.Top, b.Width(), b.Height());
    }
    if (anchors_ & akBottom) {
        const int bottom = parentHeight - anchorBottom_;
        if (anchors_ & akTop)
            b.Bottom = std::max(b.Top, bottom);
        else
            b = Bounds(b.Left, bottom - b.Height(), b.Width(), b.Height());
    }
    if (!(b == BoundsRect())) PlaceWidget(b);
}

void TControl::SetVisible(bool visible) {
    if (visible == visible_) return;
    visible_ = visible;
    // Without a parent only the flag changes; SetParent applies it later, so the widget does not
    // appear as a window of its own.
    if (parent_ == nullptr) return;
    Widget()->setVisible(visible);
    parent_->Realign(this);
}

bool TControl::Showing() const { return Widget()->isVisible(); }

void TControl::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    Widget()->setEnabled(enabled);
    // The text colour depends on enabled_, so it has to be worked out again.
    ApplyTextColour();
}

void TControl::SetText(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    TextChanged();
}

void TControl::TextChanged() {}

void TControl::SetColor(TColor color) {
    // Cleared before the comparison, so that setting the colour the control already has still cuts
    // it loose from the parent's.
    parentColor_ = false;
    if (color == color_) return;
    color_ = color;
    ApplyColor();
}

void TControl::SetParentColor(bool parentColor) {
    parentColor_ = parentColor;
    ParentColorChanged();
}

void TControl::ParentColorChanged() {
    if (!parentColor_ || parent_ == nullptr) return;
    color_ = parent_->Color();
    ApplyColor();
}

void TControl::SetFillsBackground(bool on) {
    fillsBackground_ = on;
    ApplyColor();
}

void TControl::ApplyColor() {
    QWidget* widget = Widget();
    // Starts from the widget's present palette and changes one role, which leaves the text colours
    // set by ApplyTextColour in place.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, ToQColor(color_));
    widget->setPalette(palette);
    widget->setAutoFillBackground(fillsBackground_);
}

void TControl::SetParentFont(bool parentFont) {
    parentFont_ = parentFont;
    ParentFontChanged();
}

void TControl::ParentFontChanged() {
    if (!parentFont_ || parent_ == nullptr) return;
    // While this is set, FontChanged does not take the change for a font of the control's own, and
    // parentFont_ stays on.
    applyingParentFont_ = true;
    font_.Assign(*parent_->Font());
    applyingParentFont_ = false;
}

void TControl::FontChanged() {
    if (!applyingParentFont_) parentFont_ = false;
    ApplyFont();
}

void TControl::ApplyFont() {
    QWidget* widget = Widget();
    widget->setFont(ToQFont(font_));
    ApplyTextColour();
}

void TControl::ApplyTextColour() {
    QWidget* widget = Widget();
    QPalette palette = widget->palette();
    const QColor color = ToQColor(font_.Color());
    // The application's palette for this kind of widget supplies the disabled grey; the widget's
    // own palette may already have been overwritten here.
    const QPalette standard = QApplication::palette(widget);
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Active, role, color);
        palette.setColor(QPalette::Inactive, role, color);
        // Greyed only when the control itself is disabled: a window disabled while a
        // dialog runs keeps the look of its controls.
        palette.setColor(QPalette::Disabled, role,
                         enabled_ ? color : standard.color(QPalette::Disabled, role));
    }
    widget->setPalette(palette);
}

void TControl::SetHint(const std::string& hint) {
    hint_ = hint;
    ApplyHint();
}

void TControl::SetShowHint(bool showHint) {
    parentShowHint_ = false;
    showHint_ = showHint;
    ApplyHint();
}

void TControl::SetParentShowHint(bool parentShowHint) {
    parentShowHint_ = parentShowHint;
    ParentShowHintChanged();
}

void TControl::ParentShowHintChanged() {
    if (!parentShowHint_ || parent_ == nullptr) return;
    showHint_ = parent_->ShowHint();
    ApplyHint();
}

// An empty tool tip shows nothing, so turning hints off needs no other step.
void TControl::ApplyHint() { Widget()->setToolTip(showHint_ ? ToQString(hint_) : QString()); }

void TControl::SetCursor(TCursor cursor) {
    cursor_ = cursor;
    if (cursor == crDefault)
        Widget()->unsetCursor();
    else
        Widget()->setCursor(ToQtCursor(cursor));
}

void TControl::BringToFront() { Widget()->raise(); }
void TControl::SendToBack() { Widget()->lower(); }
void TControl::Repaint() { Widget()->repaint(); }
void TControl::Invalidate() { Widget()->update(); }

void TControl::Click() { Fire(OnClick, this); }
void TControl::DblClick() { Fire(OnDblClick, this); }

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    Fire(OnMouseDown, this, button, shift, x, y);
}

void TControl::MouseMove(TShiftState shift, int x, int y) { Fire(OnMouseMove, this, shift, x, y); }

void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    Fire(OnMouseUp, this, button, shift, x, y);
}

bool TControl::ContextPopup(TPoint clientPos, TPoint screenPos, bool fromKeyboard) {
    bool handled = false;
    // A request from the keyboard has no mouse position, and the handler is told so by the point
    // (-1, -1).
    Fire(OnContextPopup, this, fromKeyboard ? Point(-1, -1) : clientPos, handled);
    if (handled) return true;
    if (popupMenu_ == nullptr || !popupMenu_->AutoPopup()) return false;
    // Set before the menu opens, so that it already names this control while the menu is up.
    popupMenu_->SetPopupComponent(this);
    popupMenu_->Popup(screenPos.X, screenPos.Y);
    return true;
}

bool TControl::ParentContextPopup(QWidget* watched, TPoint screenPos, bool fromKeyboard) {
    // An edit field keeps its own menu. Any other control without a menu passes the
    // request up to its parents, as the window system does; the mouse events'
    // no-propagation mark would stop it at this widget otherwise.
    for (const QWidget* w : {watched, Widget()}) {
        if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
            qobject_cast<const QPlainTextEdit*>(w))
            return false;
    }
    for (TWinControl* parent = parent_; parent != nullptr; parent = parent->Parent()) {
        // A disabled parent is passed over, but the search goes on above it.
        if (!parent->Widget()->isEnabled()) continue;
        // From the keyboard, each parent places the menu at its own client origin; from the mouse,
        // the clicked point stays and is only converted to that parent's coordinates.
        const TPoint screen = fromKeyboard ? parent->ClientToScreen(Point(0, 0)) : screenPos;
        if (parent->ContextPopup(parent->ScreenToClient(screen), screen, fromKeyboard)) return true;
    }
    return false;
}

void TControl::AcceptCurrentSize() {
    lastClientWidth_ = ClientWidth();
    lastClientHeight_ = ClientHeight();
}

void TControl::CheckResized() {
    // Returns without storing the size, so the first check after loading still sees the change and
    // runs Resized.
    if (TWinControl::Loading()) return;
    const int width = ClientWidth();
    const int height = ClientHeight();
    // PlaceWidget and Qt's resize event can both report the same change; the second finds equal
    // sizes and stops. The initial -1 makes the first check count as a change.
    if (width == lastClientWidth_ && height == lastClientHeight_) return;
    // Stored before Resized, so that a handler leading back here at the same size does not start
    // another round.
    lastClientWidth_ = width;
    lastClientHeight_ = height;
    Resized();
}

void TControl::Resized() { Fire(OnResize, this); }

TPoint TControl::ToClient(QWidget* watched, TPoint point) const {
    QWidget* client = ClientWidget();
    if (watched == client) return point;
    // An inner widget reports points in its own coordinates; going through screen coordinates
    // works wherever it sits inside the control.
    return ToTPoint(client->mapFromGlobal(watched->mapToGlobal(ToQPoint(point))));
}

bool TControl::HandleEvent(QWidget* watched, QEvent* event) {
    if (TComponent::Destroying()) return false;
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove: {
            // An event filter also sees mouse events meant for disabled widgets, so they are
            // dropped here.
            if (!watched->isEnabled()) return false;
            auto* mouse = static_cast<QMouseEvent*>(event);
            const TPoint p = ToClient(watched, ToTPoint(mouse->position().toPoint()));
            const TShiftState shift = ShiftFromQt(mouse->modifiers(), mouse->buttons());
            const TMouseButton button = ButtonFromQt(mouse->button());
            if (event->type() == QEvent::MouseMove) {
                MouseMove(shift, p.X, p.Y);
            } else if (event->type() == QEvent::MouseButtonPress) {
                if (button == mbLeft) leftPressed_ = true;
                MouseDown(button, shift, p.X, p.Y);
            } else if (event->type() == QEvent::MouseButtonDblClick) {
                // Qt sends press, release, double-click, release. Clearing the flag keeps the last
                // release from making a second click, so a double-click gives one Click and one
                // DblClick.
                leftPressed_ = false;
                if (button == mbLeft) DblClick();
                MouseDown(button, shift | ssDouble, p.X, p.Y);
            } else {
                // Decided before MouseUp, with the flag already cleared when its handler runs, so
                // one press cannot serve for two clicks.
                const bool click = button == mbLeft && leftPressed_;
                if (button == mbLeft) leftPressed_ = false;
                MouseUp(button, shift, p.X, p.Y);
                const TRect client = ClientRect();
                // Dragging off the control before releasing cancels the click: in a client area 80
                // wide, x = 79 still clicks and x = 80 does not.
                if (click && clicksFromMouse_ && p.X >= 0 && p.Y >= 0 && p.X < client.Right &&
                    p.Y < client.Bottom)
                    Click();
            }
            // The widget still needs the mouse event for its own work, such as drawing itself
            // pressed or moving a caret.
            return false;
        }
        case QEvent::ContextMenu: {
            auto* menu = static_cast<QContextMenuEvent*>(event);
            const bool fromKeyboard = menu->reason() == QContextMenuEvent::Keyboard;
            const TPoint client = ToClient(watched, ToTPoint(menu->pos()));
            const TPoint screen =
                fromKeyboard ? ClientToScreen(Point(0, 0)) : ToTPoint(menu->globalPos());
            // A disabled control takes no click: the request goes past it to its parents.
            const bool own = watched->isEnabled() && ContextPopup(client, screen, fromKeyboard);
            // False leaves the request to the widget itself, which is how an edit field gets to
            // show its own menu.
            if (!own && !ParentContextPopup(watched, screen, fromKeyboard)) return false;
            event->accept();
            return true;
        }
        case QEvent::Resize:
            CheckResized();
            return false;
        default:
            return false;
    }
}
