#pragma once

#include <memory>
#include <string>

#include "platform/app/Events.h"
#include "platform/graphics/TColor.h"
#include "platform/app/TComponent.h"
#include "platform/controls/TCursor.h"
#include "platform/graphics/TFont.h"
#include "platform/app/Types.h"

class QEvent;
class QWidget;
class TPopupMenu;
class TWinControl;

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

enum TAnchorKind : unsigned {
    akLeft = 1u << 0,
    akTop = 1u << 1,
    akRight = 1u << 2,
    akBottom = 1u << 3
};
using TAnchors = unsigned;

// A visible element: wraps one QWidget and lays it out in pixels inside its
// parent's client area. Font, colour and the show-hint switch come from the
// parent until the control is given its own.
class TControl : public TComponent {
public:
    // Takes the widget; it is deleted with the control.
    TControl(TComponent* owner, QWidget* widget);
    ~TControl() override;

    TWinControl* Parent() const { return parent_; }
    virtual void SetParent(TWinControl* parent);

    // Bounds in the parent's client coordinates (a form: on the screen, frame included).
    int Left() const { return BoundsRect().Left; }
    int Top() const { return BoundsRect().Top; }
    int Width() const { return BoundsRect().Width(); }
    int Height() const { return BoundsRect().Height(); }
    virtual void SetLeft(int left);
    virtual void SetTop(int top);
    void SetWidth(int width);
    void SetHeight(int height);
    virtual TRect BoundsRect() const;
    virtual void SetBounds(int left, int top, int width, int height);

    // The client area: where children and the control's own coordinates live.
    virtual int ClientWidth() const;
    virtual int ClientHeight() const;
    virtual void SetClientWidth(int width);
    virtual void SetClientHeight(int height);
    TRect ClientRect() const { return Rect(0, 0, ClientWidth(), ClientHeight()); }
    TPoint ClientToScreen(TPoint point) const;
    TPoint ScreenToClient(TPoint point) const;

    TAlign Align() const { return align_; }
    void SetAlign(TAlign align);
    TAnchors Anchors() const { return anchors_; }
    void SetAnchors(TAnchors anchors);

    bool Visible() const { return visible_; }
    virtual void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    // Visible and every parent up to the window too, and the window shown.
    bool Showing() const;
    bool Enabled() const { return enabled_; }
    virtual void SetEnabled(bool enabled);

    std::string Caption() const { return Text(); }
    void SetCaption(const std::string& caption) { SetText(caption); }
    virtual std::string Text() const { return text_; }
    virtual void SetText(const std::string& text);

    TColor Color() const { return color_; }
    void SetColor(TColor color);
    bool ParentColor() const { return parentColor_; }
    void SetParentColor(bool parentColor);

    TFont* Font() { return &font_; }
    const TFont* Font() const { return &font_; }
    bool ParentFont() const { return parentFont_; }
    void SetParentFont(bool parentFont);

    const std::string& Hint() const { return hint_; }
    void SetHint(const std::string& hint);
    bool ShowHint() const { return showHint_; }
    void SetShowHint(bool showHint);
    bool ParentShowHint() const { return parentShowHint_; }
    void SetParentShowHint(bool parentShowHint);

    TCursor Cursor() const { return cursor_; }
    void SetCursor(TCursor cursor);

    TPopupMenu* PopupMenu() const { return popupMenu_; }
    void SetPopupMenu(TPopupMenu* menu) { popupMenu_ = menu; }

    void BringToFront();
    void SendToBack();
    // Repaint paints at once; Invalidate asks for a paint at the next chance.
    void Repaint();
    void Invalidate();
    void Refresh() { Repaint(); }

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TMouseEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseUp;
    TContextPopupEvent OnContextPopup;
    TNotifyEvent OnResize;

    // --- for platform/ only ---
    QWidget* Widget() const;
    // The widget whose area is the client area (by default the control's widget).
    virtual QWidget* ClientWidget() const;
    // The control that wraps this widget or the nearest of its ancestors.
    static TControl* ControlOf(const QWidget* widget);
    // Mouse, context-menu and resize events of the watched widget count as the
    // control's own (for inner widgets such as a scroll area's viewport).
    void WatchWidget(QWidget* widget);
    // Called by the event filter; returns true to swallow the event.
    virtual bool HandleEvent(QWidget* watched, QEvent* event);
    // Runs the resize work (layout of children, OnResize) as if the size had changed.
    void LayOut() { Resized(); }

protected:
    // Runs the click of the control: OnClick through the dispatch point.
    virtual void Click();
    virtual void DblClick();
    // The mouse buttons make a click on release (off for controls whose
    // widget reports its own clicks, such as buttons).
    void SetClicksFromMouse(bool on) { clicksFromMouse_ = on; }
    // The control's own widget paints its background with Color.
    void SetFillsBackground(bool on);

    virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
    virtual void MouseMove(TShiftState shift, int x, int y);
    virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
    // The context menu: OnContextPopup, then the popup menu unless handled.
    virtual bool ContextPopup(TPoint clientPos, TPoint screenPos, bool fromKeyboard);
    // A control without a menu of its own hands the request to its parents.
    bool ParentContextPopup(QWidget* watched, TPoint screenPos, bool fromKeyboard);
    // The client area changed size: anchors and alignment of children, then OnResize.
    virtual void Resized();
    // The widget has just been given new bounds (also while hidden, when Qt
    // sends no resize event): place inner widgets now.
    virtual void BoundsPlaced() {}
    // Hooks for controls that show text, font or colour in their own way.
    virtual void TextChanged();
    virtual void ApplyFont();
    // The font colour, or the style's grey while the control itself is disabled.
    void ApplyTextColour();
    virtual void ApplyColor();
    virtual void ApplyHint();

    // Called by TWinControl when an inherited setting changes.
    friend class TWinControl;
    void ParentFontChanged();
    void ParentColorChanged();
    void ParentShowHintChanged();
    // Bounds set by the layout pass of the parent or the anchors: no re-layout.
    void PlaceWidget(const TRect& bounds);
    // Remembers the distances that the anchors keep.
    void RecordAnchorDistances();
    void ApplyAnchors(int parentWidth, int parentHeight);
    void CheckResized();
    // Takes the present client size as known, raising nothing.
    void AcceptCurrentSize();
    // The Visible flag alone, for windows that show themselves.
    void StoreVisible(bool visible) { visible_ = visible; }

private:
    class Bridge;
    void FontChanged();
    TPoint ToClient(QWidget* watched, TPoint point) const;

    std::unique_ptr<Bridge> bridge_;
    TWinControl* parent_ = nullptr;
    TAlign align_ = alNone;
    TAnchors anchors_ = akLeft | akTop;
    int anchorRight_ = 0;
    int anchorBottom_ = 0;
    bool visible_ = true;
    bool enabled_ = true;
    std::string text_;
    TColor color_ = clBtnFace;
    bool parentColor_ = true;
    bool fillsBackground_ = false;
    TFont font_;
    bool parentFont_ = true;
    bool applyingParentFont_ = false;
    std::string hint_;
    bool showHint_ = false;
    bool parentShowHint_ = true;
    TCursor cursor_ = crDefault;
    TPopupMenu* popupMenu_ = nullptr;
    bool clicksFromMouse_ = true;
    bool leftPressed_ = false;
    int lastClientWidth_ = -1;
    int lastClientHeight_ = -1;
};
