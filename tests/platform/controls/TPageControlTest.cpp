/*
 * Checks a page control with two pages: their place, which one is active, the tabs and when OnShow
 * is raised. The fixture leaves the form hidden and records each OnShow by caption in one shared
 * list, so a test decides by showing the form when pages come into sight. The tabs are reached
 * through the QTabBar inside the control's widget.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTabBar>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/TApplication.h"
#include "platform/controls/TForm.h"
#include "platform/controls/TPageControl.h"

namespace {

class PageControlTest : public testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<TForm>(nullptr);
        form->SetClientWidth(266);
        form->SetClientHeight(268);
        pages = new TPageControl(form.get());
        pages->SetBounds(0, 0, 266, 229);
        pages->SetParent(form.get());
        first = AddPage("全体表示");
        second = AddPage("RGB表示");
    }

    TTabSheet* AddPage(const std::string& caption) {
        auto* page = new TTabSheet(form.get());
        page->SetCaption(caption);
        page->SetPageControl(pages);
        page->OnShow = [this, caption](TObject*) { shown.push_back(caption); };
        return page;
    }

    // The tab bar is a child of the control's Qt widget and is looked up by type; the result is
    // null if there is none.
    QTabBar* Tabs() const { return pages->Widget()->findChild<QTabBar*>(); }

    std::unique_ptr<TForm> form;
    TPageControl* pages = nullptr;
    TTabSheet* first = nullptr;
    TTabSheet* second = nullptr;
    std::vector<std::string> shown;
};

TEST_F(PageControlTest, PagesFillTheFramedAreaBelowTheTabsAndTheFirstIsActive) {
    EXPECT_EQ(pages->PageCount(), 2);
    EXPECT_EQ(pages->ActivePage(), first);
    EXPECT_EQ(second->PageIndex(), 1);
    // The frame takes 4 pixels at the left, right and bottom and the tabs 24 at the top: 266 - 8 =
    // 258 wide and 229 - 24 - 4 = 201 high.
    for (TTabSheet* page : {first, second}) EXPECT_EQ(page->BoundsRect(), Bounds(4, 24, 258, 201));
    ASSERT_NE(Tabs(), nullptr);
    EXPECT_EQ(Tabs()->count(), 2);
    EXPECT_EQ(Tabs()->tabText(1).toStdString(), "RGB表示");

    // The pages follow the control's size.
    pages->SetBounds(0, 0, 522, 429);
    EXPECT_EQ(second->BoundsRect(), Bounds(4, 24, 514, 401));
}

TEST_F(PageControlTest, APageIsShownWhenItComesIntoSightOnly) {
    // Chosen while the window is hidden: not in sight yet.
    pages->SetActivePage(second);
    EXPECT_TRUE(shown.empty());

    form->Show();
    // Only the page chosen beforehand is reported, although the first page was active when the
    // control was built.
    EXPECT_EQ(shown, std::vector<std::string>{"RGB表示"});
    EXPECT_TRUE(second->Showing());
    EXPECT_FALSE(first->Showing());

    // A click on the other tab, as the user makes it.
    Tabs()->setCurrentIndex(0);
    EXPECT_EQ(pages->ActivePage(), first);
    EXPECT_EQ(shown, (std::vector<std::string>{"RGB表示", "全体表示"}));
    EXPECT_FALSE(second->Showing());

    // The active page again: nothing new.
    pages->SetActivePage(first);
    EXPECT_EQ(shown.size(), 2u);

    // Hidden and shown again: the active page comes into sight once more.
    form->Hide();
    form->Show();
    EXPECT_EQ(shown, (std::vector<std::string>{"RGB表示", "全体表示", "全体表示"}));
}

TEST_F(PageControlTest, ACaptionChangeRenamesTheTabAndAPageLeavingHandsOnTheActiveOne) {
    second->SetCaption("色");
    EXPECT_EQ(Tabs()->tabText(1).toStdString(), "色");

    // The active page is deleted while its neighbour stays, so the second page becomes active and
    // moves from index 1 to 0. The fixture's pointer to the first page dangles from here on.
    delete first;
    EXPECT_EQ(pages->PageCount(), 1);
    EXPECT_EQ(pages->ActivePage(), second);
    EXPECT_EQ(second->PageIndex(), 0);
    EXPECT_EQ(Tabs()->count(), 1);
}

}  // namespace
