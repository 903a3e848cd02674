#pragma once

#include <vector>

#include "platform/controls/TWinControl.h"

class QTabBar;
class TPageControl;

// One page of a page control: a container that fills the control's page
// area while its tab is the active one. OnShow runs whenever the page comes
// into sight: its tab is chosen while the window is shown, or the window is
// shown with this page active.
class TTabSheet : public TWinControl {
public:
    explicit TTabSheet(TComponent* owner);
    ~TTabSheet() override;

    TPageControl* PageControl() const { return pageControl_; }
    // Puts the sheet into the control as its last page (nullptr takes it out).
    void SetPageControl(TPageControl* control);
    int PageIndex() const;

    TNotifyEvent OnShow;

    // --- for platform/ only ---
    bool HandleEvent(QWidget* watched, QEvent* event) override;

protected:
    void TextChanged() override;

private:
    friend class TPageControl;
    TPageControl* pageControl_ = nullptr;
};

// Tabs along the top over a framed page area; the page of the chosen tab is
// shown there. The first page put into the control becomes the active one.
class TPageControl : public TWinControl {
public:
    explicit TPageControl(TComponent* owner);
    ~TPageControl() override;

    int PageCount() const { return static_cast<int>(pages_.size()); }
    // Throws Exception for an index outside 0 .. PageCount - 1.
    TTabSheet* Pages(int index) const;
    TTabSheet* ActivePage() const { return active_; }
    // As a click on the page's tab does (a page of another control is ignored).
    void SetActivePage(TTabSheet* page);
    int ActivePageIndex() const;
    void SetActivePageIndex(int index);

    // Raised after the user has chosen another tab.
    TNotifyEvent OnChange;

    // --- for platform/ only ---
    TRect AlignArea() const override;

protected:
    void BoundsPlaced() override;
    void Resized() override;

private:
    friend class TTabSheet;
    void InsertPage(TTabSheet* page);
    void RemovePage(TTabSheet* page);
    void CaptionChanged(TTabSheet* page);
    void TabChosen(int index);
    void Paint(QWidget* surface);
    void PlaceTabs();

    QTabBar* tabs_;
    std::vector<TTabSheet*> pages_;
    TTabSheet* active_ = nullptr;
    bool syncingTabs_ = false;
};
