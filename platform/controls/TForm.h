#pragma once

#include "platform/controls/TSizeConstraints.h"
#include "platform/controls/TWinControl.h"

class QKeyEvent;

enum TWindowState { wsNormal, wsMinimized, wsMaximized };
enum TFormStyle { fsNormal, fsStayOnTop };
enum TBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog };
enum TBorderIcon : unsigned { biSystemMenu = 1u << 0, biMinimize = 1u << 1, biMaximize = 1u << 2 };
using TBorderIcons = unsigned;
enum TPosition { poDesigned, poDefault, poDefaultPosOnly, poScreenCenter, poMainFormCenter };

// The style a form's window is made with. TForm::CreateParams fills it from
// BorderStyle and BorderIcons; a form may change it in its own CreateParams.
struct TCreateParams {
    enum : unsigned {
        Popup = 1u << 0,        // a window of its own without a caption
        Caption = 1u << 1,      // title bar
        SystemMenu = 1u << 2,   // window menu and close button, on the caption
        MinimizeBox = 1u << 3,  // on the caption, with the system menu
        MaximizeBox = 1u << 4,
        SizingFrame = 1u << 5,  // a frame the user can drag, where there is one
    };
    unsigned Style = 0;
};

// A window. Created hidden. Left, Top, Width and Height are its outer bounds
// on the screen; the client area is inside the frame.
//
// Made through Application->CreateForm, which runs OnCreate once the derived
// form has built its components; a form made with `new` gets its OnCreate from
// AfterConstruction(). The window takes the style of CreateParams from then on
// (and at its first showing, for a form whose AfterConstruction did not run).
// A window without a caption is maximized over the whole screen.
class TForm : public TWinControl {
public:
    explicit TForm(TComponent* owner);
    ~TForm() override;

    // Applies the style of CreateParams, then runs OnCreate through the
    // dispatch point (once).
    void AfterConstruction();

    void SetVisible(bool visible) override;
    // Closes as the close button does: OnClose decides (caHide by default);
    // the main form ends the program instead of hiding.
    void Close();
    void BringToFront();
    void SetFocus() override;

    TRect BoundsRect() const override;
    // With Position poDefault or poDefaultPosOnly the window manager places
    // the window until the program gives it a place (Left, Top, or bounds
    // that move it); sizes alone leave the placement to the system.
    void SetBounds(int left, int top, int width, int height) override;
    void SetLeft(int left) override;
    void SetTop(int top) override;
    void SetClientWidth(int width) override;
    void SetClientHeight(int height) override;

    TWindowState WindowState() const;
    void SetWindowState(TWindowState state);
    // The state the window comes back in from being minimized (its state
    // when it is not minimized).
    TWindowState RestoredState() const;
    // The control inside the window that has, or gets when the window is
    // active, the keyboard focus; nullptr for none. At its first showing a
    // window gives the focus to its first control in tab order that takes it.
    TWinControl* ActiveControl() const;
    TFormStyle FormStyle() const { return formStyle_; }
    void SetFormStyle(TFormStyle style);
    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle style);
    TBorderIcons BorderIcons() const { return borderIcons_; }
    void SetBorderIcons(TBorderIcons icons);
    TPosition Position() const { return position_; }
    void SetPosition(TPosition position) { position_ = position; }
    const TSizeConstraints& Constraints() const { return constraints_; }
    void SetConstraints(const TSizeConstraints& constraints);
    // Limits of the client area instead, whatever frame the window manager
    // gives: for windows laid out to the pixel, whose limits come from their
    // design frame.
    void SetClientConstraints(const TSizeConstraints& constraints);

    // The opacity, 0 (clear) to 255 (opaque), in force while AlphaBlend is on;
    // it changes while the window is shown. At 0 the window is not seen, also
    // where the screen shows no opacity (there it takes no clicks either).
    bool AlphaBlend() const { return alphaBlend_; }
    void SetAlphaBlend(bool on);
    int AlphaBlendValue() const { return alphaBlendValue_; }
    void SetAlphaBlendValue(int value);

    // Off: showing the window leaves the active window active (for a window
    // that hands the activation back at once, so that the window manager
    // does not take it away again once the new window is mapped).
    bool ActivateOnShow() const { return activateOnShow_; }
    void SetActivateOnShow(bool on);

    // With TransparentColor on, every pixel of exactly TransparentColorValue
    // is see-through: the window's shape follows what it shows, after each
    // repaint.
    bool TransparentColor() const { return transparentColor_; }
    void SetTransparentColor(bool on);
    TColor TransparentColorValue() const { return transparentColorValue_; }
    void SetTransparentColorValue(TColor color);

    TNotifyEvent OnCreate;
    TNotifyEvent OnShow;
    TNotifyEvent OnHide;
    TCloseEvent OnClose;
    TMouseWheelEvent OnMouseWheel;

protected:
    virtual void CreateParams(TCreateParams& Params);

public:
    // --- for platform/ only ---
    bool HandleEvent(QWidget* watched, QEvent* event) override;
    // A wheel event over the form or one of its controls; true when handled.
    bool MouseWheel(TShiftState shift, int delta, TPoint screenPos);

private:
    void TextChanged() override;
    void ApplyWindowFlags();
    void ApplyOpacity();
    void ApplyConstraints();
    void PlaceAtFirstShow();
    bool SystemPlaces() const;
    void SelectFirst();
    static void FirstLayout(TControl* control);
    void CloseRequested();
    bool DialogKey(QKeyEvent* event);
    int FrameWidth() const;
    int FrameHeight() const;
    void CheckFrame();
    void UpdateShapeLater();
    void UpdateShape();

    TFormStyle formStyle_ = fsNormal;
    TBorderStyle borderStyle_ = bsSizeable;
    TBorderIcons borderIcons_ = biSystemMenu | biMinimize | biMaximize;
    TPosition position_ = poDesigned;
    TSizeConstraints constraints_;
    bool captionless_ = false;
    bool clientConstraints_ = false;
    bool alphaBlend_ = false;
    bool clearShaped_ = false;
    int alphaBlendValue_ = 255;
    bool activateOnShow_ = true;
    bool transparentColor_ = false;
    TColor transparentColorValue_ = clBlack;
    bool shapePending_ = false;
    bool created_ = false;
    bool shownOnce_ = false;
    bool placed_ = false;  // the program gave the window its place
    TWindowState stateBeforeMinimized_ = wsNormal;
    // The window manager's frame is known only some time after the window is
    // shown; whenever it changes, the outer bounds and limits the program
    // gave are applied again.
    int frameWidth_ = 0;
    int frameHeight_ = 0;
    bool hasWantedBounds_ = false;
    TRect wantedBounds_;
    // A client size asked for (per axis) instead of an outer one.
    int wantedClientWidth_ = -1;
    int wantedClientHeight_ = -1;
    // Centred at the first showing before the frame was known: centred again
    // with the outer size once it is.
    bool centrePending_ = false;
    TRect centredOver_;
};
