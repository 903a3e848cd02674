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
    bool tabStop_;
    bool aligning_ = false;
    static int loading_;
};
