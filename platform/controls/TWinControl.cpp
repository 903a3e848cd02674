/*
 * Manages the children of a windowed control: their layout, their tab order and the passing on of
 * font, colour and hint changes. A resize first applies the children's anchors and then Realign,
 * which hands out the client area edge by edge. While a load is counted in loading_, layout waits;
 * EndLoading then runs it for the whole tree, parents before children. Tab order is kept per
 * parent in tabList_ and flattened from the topmost control into Qt's single chain.
 */
#include "platform/controls/TWinControl.h"

#include <QApplication>
#include <QWidget>
#include <algorithm>

#include "platform/core/Errors.h"

namespace {

// Whether `a` goes before `b` among the controls of one alignment: the order
// in which they stand now, from the edge they cling to.
bool GoesBefore(const TControl* a, const TControl* b, TAlign align) {
    // The comparisons differ on ties: with equal tops or lefts `a` does not go before `b`, with
    // equal bottoms or rights it does. Since two equal controls then each precede the other, this
    // suits the insertion in Realign but not std::sort.
    switch (align) {
        case alTop:
            return a->Top() < b->Top();
        case alBottom:
            return a->Top() + a->Height() >= b->Top() + b->Height();
        case alLeft:
            return a->Left() < b->Left();
        case alRight:
            return a->Left() + a->Width() >= b->Left() + b->Width();
        default:
            return false;
    }
}

}  // namespace

// Shared by all controls and counted, so that loads can nest.
int TWinControl::loading_ = 0;

// The widget must not be null; its own focus policy decides the initial tab stop.
TWinControl::TWinControl(TComponent* owner, QWidget* widget)
    : TControl(owner, widget), tabStop_((widget->focusPolicy() & Qt::TabFocus) != 0) {}

// Each child has to leave controls_ while it is being deleted, or the loop would not end.
TWinControl::~TWinControl() {
    // The children go without laying the rest out again and without events:
    // the handlers' form is being taken apart.
    DestroyingScope scope;
    while (!controls_.empty()) delete controls_.back();
}

TControl* TWinControl::Controls(int index) const {
    if (index < 0 || index >= ControlCount())
        throw Exception("コントロールのインデックスが範囲を超えています (" + std::to_string(index) +
                        ")");
    return controls_[static_cast<std::size_t>(index)];
}

void TWinControl::InsertControl(TControl* control) {
    controls_.push_back(control);
    if (auto* windowed = dynamic_cast<TWinControl*>(control)) tabList_.push_back(windowed);
}

void TWinControl::RemoveControl(TControl* control) {
    auto it = std::find(controls_.begin(), controls_.end(), control);
    if (it == controls_.end()) return;
    controls_.erase(it);
    // Compares plain pointers instead of casting: a control already past its TWinControl
    // destructor would fail a dynamic_cast and stay in the list.
    std::erase(tabList_, control);
    // Only an aligned child gives space back to the others.
    if (control->Align() != alNone && !TComponent::Destroying()) Realign();
}

QWidget* TWinControl::ContainerWidget() const { return ClientWidget(); }

TRect TWinControl::AlignArea() const { return ClientRect(); }

bool TWinControl::HasAlignedChildren() const {
    return std::any_of(controls_.begin(), controls_.end(),
                       [](const TControl* c) { return c->Align() != alNone; });
}

void TWinControl::EndLoading(TWinControl* root) {
    // With two nested loads, the inner call lowers the count from 2 to 1 and returns; the outer
    // one reaches 0 and lays out. The count drops even when root is null.
    if (--loading_ > 0 || root == nullptr) return;
    // Sizes reached while loading count as the start; only what the layout
    // changes now raises OnResize.
    root->SyncSizes();
    root->RealignTree();
}

void TWinControl::SyncSizes() {
    AcceptCurrentSize();
    for (TControl* c : controls_) {
        if (auto* container = dynamic_cast<TWinControl*>(c))
            container->SyncSizes();
        else
            c->AcceptCurrentSize();
    }
}

void TWinControl::RealignTree() {
    // Loops over a copy, because a call may change controls_ and invalidate its iterators.
    for (TControl* c : std::vector<TControl*>(controls_))
        c->ApplyAnchors(ClientWidth(), ClientHeight());
    Realign();
    // Goes down last, since the children's layout depends on the sizes this level has just given
    // them.
    for (TControl* c : std::vector<TControl*>(controls_))
        if (auto* container = dynamic_cast<TWinControl*>(c)) container->RealignTree();
}

void TWinControl::Realign(TControl* moved) {
    // Placing children can lead back here; aligning_ makes such a nested call return at once.
    if (aligning_ || Loading() || !HasAlignedChildren()) return;
    aligning_ = true;
    TRect area = AlignArea();
    // The order decides who gets the corners: top and bottom take the full width, left and right
    // the height that remains, client the rest. In 200 by 100, a top of height 20 and a left of
    // width 50 leave the client 150 by 80.
    for (TAlign align : {alTop, alBottom, alLeft, alRight, alClient}) {
        std::vector<TControl*> list;
        // Entering the moved control first settles ties: one with the same top or left is inserted
        // after it, one with the same bottom or right before it.
        if (moved != nullptr && moved->Align() == align && moved->Visible() &&
            moved->Parent() == this)
            list.push_back(moved);
        for (TControl* c : controls_) {
            if (c == moved || c->Align() != align || !c->Visible()) continue;
            auto at = std::find_if(list.begin(), list.end(),
                                   [&](TControl* other) { return GoesBefore(c, other, align); });
            list.insert(at, c);
        }
        for (TControl* c : list) {
            // Children may use up more than there is: two tops of 20 in a height of 30 leave -10,
            // which counts as 0.
            const int w = std::max(0, area.Width());
            const int h = std::max(0, area.Height());
            switch (align) {
                case alTop:
                    c->PlaceWidget(Bounds(area.Left, area.Top, w, c->Height()));
                    // Read after placing, so the area shrinks by the height the control really
                    // has.
                    area.Top += c->Height();
                    break;
                case alBottom:
                    c->PlaceWidget(Bounds(area.Left, area.Bottom - c->Height(), w, c->Height()));
                    area.Bottom -= c->Height();
                    break;
                case alLeft:
                    c->PlaceWidget(Bounds(area.Left, area.Top, c->Width(), h));
                    area.Left += c->Width();
                    break;
                case alRight:
                    c->PlaceWidget(Bounds(area.Right - c->Width(), area.Top, c->Width(), h));
                    area.Right -= c->Width();
                    break;
                default:
                    c->PlaceWidget(Bounds(area.Left, area.Top, w, h));
                    break;
            }
        }
    }
    aligning_ = false;
}

void TWinControl::Resized() {
    const int width = ClientWidth();
    const int height = ClientHeight();
    for (TControl* c : std::vector<TControl*>(controls_)) c->ApplyAnchors(width, height);
    // Alignment follows the anchors, so an aligned child ends where Realign puts it. The base step
    // runs last, with the children already in place.
    Realign();
    TControl::Resized();
}

// The control's own step comes first and the direct children are told afterwards; colour and hint
// below keep the same order.
void TWinControl::ApplyFont() {
    TControl::ApplyFont();
    for (TControl* c : controls_) c->ParentFontChanged();
}

void TWinControl::ApplyColor() {
    TControl::ApplyColor();
    for (TControl* c : controls_) c->ParentColorChanged();
}

void TWinControl::ApplyHint() {
    TControl::ApplyHint();
    for (TControl* c : controls_) c->ParentShowHintChanged();
}

void TWinControl::SetTabStop(bool tabStop) {
    tabStop_ = tabStop;
    // Without a tab stop the control still takes focus by a click or SetFocus; only the Tab key
    // passes it by.
    Widget()->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
}

int TWinControl::TabOrder() const {
    const TWinControl* parent = Parent();
    if (parent == nullptr) return -1;
    const auto& list = parent->tabList_;
    return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

void TWinControl::SetTabOrder(int order) {
    TWinControl* parent = Parent();
    if (parent == nullptr) return;
    auto& list = parent->tabList_;
    std::erase(list, this);
    // The limit counts the list without this control: moving the first of three to 5 gives 2,
    // which is last. The whole chain is then rebuilt from the topmost control, as Qt keeps one per
    // window.
    order = std::clamp(order, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + order, this);
    TWinControl* top = parent;
    while (top->Parent() != nullptr) top = top->Parent();
    top->ApplyTabChain();
}

// Depth first, each control before its children: a form with a panel holding an edit, then a
// button, gives form, panel, edit, button.
std::vector<TWinControl*> TWinControl::TabOrderList() {
    std::vector<TWinControl*> list{this};
    for (TWinControl* child : tabList_) {
        const std::vector<TWinControl*> inner = child->TabOrderList();
        list.insert(list.end(), inner.begin(), inner.end());
    }
    return list;
}

void TWinControl::ApplyTabChain() {
    QWidget* previous = nullptr;
    for (TWinControl* control : TabOrderList()) {
        QWidget* widget = control->Widget();
        // A skipped control leaves `previous` alone, so the chain links its neighbours directly.
        if (control == this || widget->focusPolicy() == Qt::NoFocus) continue;
        if (previous != nullptr) QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

// One hidden or disabled parent is enough to rule focus out.
bool TWinControl::CanFocus() const {
    for (const TControl* c = this; c != nullptr; c = c->Parent())
        if (!c->Visible() || !c->Enabled()) return false;
    // The flags can all be set while the window itself is not yet shown.
    return Widget()->window()->isVisible();
}

bool TWinControl::Focused() const {
    const QWidget* focus = QApplication::focusWidget();
    return focus != nullptr && ControlOf(focus) == this;
}

// Climbs from the focused control through its parents, so it is true for this control itself as
// well as for one nested at any depth.
bool TWinControl::ContainsFocus() const {
    for (const TControl* c = ControlOf(QApplication::focusWidget()); c != nullptr; c = c->Parent())
        if (c == this) return true;
    return false;
}

// Throws instead of ignoring the request, so a caller that is unsure asks CanFocus first.
void TWinControl::SetFocus() {
    if (!CanFocus())
        throw Exception("使用不可または非表示のウィンドウにはフォーカスを設定できません");
    Widget()->setFocus(Qt::OtherFocusReason);
}
