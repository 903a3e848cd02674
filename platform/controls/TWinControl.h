#pragma once

#include <vector>

#include "platform/controls/TControl.h"

// A control that holds other controls and can take the keyboard focus. Its
// children are laid out on every change of its client size: first the aligned
// ones (alTop, alBottom, alLeft, alRight, then alClient; those of one kind in
// the order of their current position), then the anchored ones.
class TWinControl : public TControl {
public:
    TWinControl(TComponent* owner, QWidget* widget);
    // Deletes the child controls, newest first, before its own widget goes.
    ~TWinControl() override;

    int ControlCount() const { return static_cast<int>(controls_.size()); }
    TControl* Controls(int index) const;

    // Lays the aligned children out again; `moved`, when given, wins ties
    // with controls of the same alignment (the one the user just moved).
    void Realign(TControl* moved = nullptr);

    // While a form is being built (CreateForm brackets its constructor with
    // these), nothing is aligned and no OnResize runs, so the order in which
    // components and their settings are made does not matter; EndLoading
    // lays the whole form out once, as designed.
    static void BeginLoading() { ++loading_; }
    static void EndLoading(TWinControl* root);
    static bool Loading() { return loading_ > 0; }

    bool TabStop() const { return tabStop_; }
    void SetTabStop(bool tabStop);
    // The place among its parent's windowed controls when the Tab key steps
    // through the window (0 first; -1 without a parent). New controls come
    // last; a new place moves the others up or down.
    int TabOrder() const;
    void SetTabOrder(int order);
    // This control and the windowed controls inside it in tab order, depth
    // first: each control before the ones it holds.
    std::vector<TWinControl*> TabOrderList();
    bool CanFocus() const;
    // The keyboard focus is on this control itself.
    bool Focused() const;
    // The keyboard focus is on this control or on a control inside it.
    bool ContainsFocus() const;
    virtual void SetFocus();

    // --- for platform/ only ---
    // Where the children's widgets live (by default the client widget).
    virtual QWidget* ContainerWidget() const;
    // The area that alignment fills, in client coordinates (a panel leaves its bevels out).
    virtual TRect AlignArea() const;

protected:
    // Gives the Tab key the tab order of this control and those inside it.
    void ApplyTabChain();
    void Resized() override;
    void ApplyFont() override;
    void ApplyColor() override;
    void ApplyHint() override;

private:
    friend class TControl;
    void InsertControl(TControl* control);
    void RemoveControl(TControl* control);
    bool HasAlignedChildren() const;
    void SyncSizes();
    void RealignTree();

    std::vector<TControl*> controls_;
    std::vector<TWinControl*> tabList_;
    bool tabStop_;
    bool aligning_ = false;
    static int loading_;
};
