/*
 * Keeps three things in step: the page list pages_, the tabs of a QTabBar at the same indices, and
 * active_, the one page in sight. A sheet enters and leaves through SetPageControl, which calls
 * InsertPage and RemovePage; a user's click arrives in TabChosen, which goes on to SetActivePage
 * and then raises OnChange. Code here that adds, removes or selects a tab sets syncingTabs_ first,
 * because Qt reports such changes through the same signal as a click. OnShow comes from the
 * sheet's Show event, except for the first page, where InsertPage fires it.
 */
#include "platform/controls/TPageControl.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>
#include <algorithm>

#include "platform/app/QtConvert.h"
#include "platform/app/TApplication.h"
#include "platform/controls/CallbackWidget.h"
#include "platform/core/Errors.h"

namespace {

// The tabs' row, and the page area below it inside the frame.
constexpr int TabsHeight = 21;
// The frame starts one pixel inside the tab row, at y = 20, so the two overlap.
constexpr int FrameTop = TabsHeight - 1;
constexpr int PageMargin = 4;

}  // namespace

TTabSheet::TTabSheet(TComponent* owner) : TWinControl(owner, new CallbackWidget) {
    Widget()->setFocusPolicy(Qt::NoFocus);
    SetFillsBackground(true);
}

TTabSheet::~TTabSheet() {
    if (pageControl_ != nullptr) pageControl_->RemovePage(this);
}

void TTabSheet::SetPageControl(TPageControl* control) {
    if (control == pageControl_) return;
    // pageControl_ must still be set during this call: RemovePage finds the sheet through
    // PageIndex, which gives -1 without it.
    if (pageControl_ != nullptr) pageControl_->RemovePage(this);
    pageControl_ = nullptr;
    SetParent(control);
    if (control == nullptr) return;
    SetAlign(alClient);
    // At once, also while the window is being built: controls placed on the
    // page keep their distances to its edges from now on.
    PlaceWidget(control->AlignArea());
    // Set only after SetParent, so a Show event caused by the parenting finds no page control and
    // HandleEvent fires nothing; InsertPage fires OnShow instead if this becomes the active page.
    pageControl_ = control;
    control->InsertPage(this);
}

int TTabSheet::PageIndex() const {
    if (pageControl_ == nullptr) return -1;
    const auto& pages = pageControl_->pages_;
    // A sheet missing from the list yields the page count, which RemovePage rejects as out of
    // range.
    return static_cast<int>(std::find(pages.begin(), pages.end(), this) - pages.begin());
}

void TTabSheet::TextChanged() {
    if (pageControl_ != nullptr) pageControl_->CaptionChanged(this);
}

bool TTabSheet::HandleEvent(QWidget* watched, QEvent* event) {
    // A minimized window that comes back is told spontaneously; its pages
    // were in sight all along.
    if (watched == Widget() && event->type() == QEvent::Show && !event->spontaneous() &&
        pageControl_ != nullptr && pageControl_->ActivePage() == this)
        Fire(OnShow, this);
    return TWinControl::HandleEvent(watched, event);
}

TPageControl::TPageControl(TComponent* owner)
    : TWinControl(owner, new CallbackWidget), tabs_(new QTabBar(Widget())) {
    static_cast<CallbackWidget*>(Widget())->onPaint = [this](QWidget* self) { Paint(self); };
    SetFillsBackground(true);
    tabs_->setDrawBase(false);
    tabs_->setExpanding(false);
    tabs_->setUsesScrollButtons(true);
    tabs_->setFocusPolicy(Qt::TabFocus);
    QObject::connect(tabs_, &QTabBar::currentChanged, tabs_,
                     [this](int index) { TabChosen(index); });
    SetBounds(0, 0, 289, 193);
}

TPageControl::~TPageControl() {
    // The pages go with the control's children; they need not leave it one by one.
    for (TTabSheet* page : pages_) page->pageControl_ = nullptr;
    pages_.clear();
}

TTabSheet* TPageControl::Pages(int index) const {
    if (index < 0 || index >= PageCount())
        throw Exception("ページのインデックスが範囲を超えています (" + std::to_string(index) + ")");
    return pages_[static_cast<std::size_t>(index)];
}

int TPageControl::ActivePageIndex() const { return active_ ? active_->PageIndex() : -1; }

void TPageControl::SetActivePageIndex(int index) {
    // Unlike in Pages, an index out of range does not throw; it leaves no page active.
    SetActivePage(index >= 0 && index < PageCount() ? pages_[static_cast<std::size_t>(index)]
                                                    : nullptr);
}

void TPageControl::SetActivePage(TTabSheet* page) {
    if (page == active_ || (page != nullptr && page->pageControl_ != this)) return;
    TTabSheet* old = active_;
    // Set before show(), whose Show event fires OnShow only for the page that ActivePage()
    // returns.
    active_ = page;
    syncingTabs_ = true;
    tabs_->setCurrentIndex(page ? page->PageIndex() : -1);
    syncingTabs_ = false;
    // The new page comes into sight before the old one goes.
    if (page != nullptr) {
        page->Widget()->raise();
        page->Widget()->show();
    }
    if (old != nullptr) old->Widget()->hide();
}

TRect TPageControl::AlignArea() const {
    // A client area of 289 by 193 gives left 4, top 21 + 4 - 1 = 24, right 285 and bottom 189.
    return Rect(PageMargin, TabsHeight + PageMargin - 1, ClientWidth() - PageMargin,
                ClientHeight() - PageMargin);
}

void TPageControl::InsertPage(TTabSheet* page) {
    pages_.push_back(page);
    // The first tab added to an empty QTabBar becomes current at once and would reach
    // SetActivePage and OnChange without this flag.
    syncingTabs_ = true;
    tabs_->addTab(ToQString(page->Caption()));
    syncingTabs_ = false;
    if (active_ != nullptr) {
        page->Widget()->hide();
        return;
    }
    active_ = page;
    syncingTabs_ = true;
    tabs_->setCurrentIndex(page->PageIndex());
    syncingTabs_ = false;
    // Shown by its parenting, before it was a page of this control.
    if (page->Showing()) Fire(page->OnShow, page);
}

void TPageControl::RemovePage(TTabSheet* page) {
    const int index = page->PageIndex();
    if (index < 0 || index >= PageCount()) return;
    pages_.erase(pages_.begin() + index);
    syncingTabs_ = true;
    tabs_->removeTab(index);
    syncingTabs_ = false;
    if (active_ == page) {
        active_ = nullptr;
        // The page that moved into the gap takes over, or the last one if there is none: with
        // three pages, removing index 1 activates the old page 2, removing index 2 activates page
        // 1.
        if (!pages_.empty()) SetActivePage(pages_[std::min<std::size_t>(index, pages_.size() - 1)]);
    }
}

void TPageControl::CaptionChanged(TTabSheet* page) {
    tabs_->setTabText(page->PageIndex(), ToQString(page->Caption()));
}

void TPageControl::TabChosen(int index) {
    // currentChanged gives -1 when no tab is left.
    if (syncingTabs_ || index < 0 || index >= PageCount()) return;
    SetActivePage(pages_[static_cast<std::size_t>(index)]);
    Fire(OnChange, this);
}

void TPageControl::PlaceTabs() {
    tabs_->setGeometry(2, 0, std::max(0, ClientWidth() - 4), TabsHeight);
}

void TPageControl::BoundsPlaced() { PlaceTabs(); }

void TPageControl::Resized() {
    PlaceTabs();
    TWinControl::Resized();
}

void TPageControl::Paint(QWidget* surface) {
    QPainter painter(surface);
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(surface);
    frame.rect = surface->rect().adjusted(0, FrameTop, 0, 0);
    frame.shape = QTabBar::RoundedNorth;
    frame.tabBarSize = tabs_->size();
    frame.tabBarRect = tabs_->geometry();
    surface->style()->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &painter, surface);
}
