#include <gtest/gtest.h>

#include <QListView>
#include <QScrollBar>
#include <string>

#include "platform/controls/TForm.h"
#include "platform/controls/TListBox.h"

namespace {

QListView* ViewOf(TListBox* box) { return static_cast<QListView*>(box->Widget()); }

QString Shown(TListBox* box, int row) {
    QListView* view = ViewOf(box);
    return view->model()->index(row, 0).data().toString();
}

// Bytes that are no valid text keep their place in the line, visibly.
TEST(TListBox, InvalidBytesShowAsTheReplacementCharacter) {
    const struct {
        std::string Bytes, Shown;
    } cases[] = {
        {"IMG_0001.JPG[1:3:2]", "IMG_0001.JPG[1:3:2]"},
        {"写真.jpg", "写真.jpg"},
        {"A\xff"
         "B",
         "A\xEF\xBF\xBD"
         "B"},  // a byte that never starts a character
        {"\x8e\x9f\x90\x5e", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD^"},  // Shift-JIS
        {"ab\xe5\x86", "ab\xEF\xBF\xBD\xEF\xBF\xBD"},  // a character cut short at the end
        {std::string("x\0y\tz", 5), "x\xEF\xBF\xBDy\xEF\xBF\xBDz"},  // NUL and a tab
    };
    TForm form(nullptr);
    auto* box = new TListBox(&form);
    box->SetParent(&form);
    box->SetScrollWidth(1000);
    for (const auto& c : cases) box->Items()->Add(c.Bytes);
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(TListBox::DisplayText(cases[i].Bytes), cases[i].Shown);
        EXPECT_EQ(Shown(box, i).toStdString(), cases[i].Shown);
        EXPECT_EQ((*box->Items())[i], cases[i].Bytes);  // the bytes themselves are kept
    }
}

TEST(TListBox, RowsTakeTheItemHeightAndScrollOverTheScrollWidth) {
    TForm form(nullptr);
    form.SetBounds(0, 0, 400, 300);
    auto* box = new TListBox(&form);
    box->SetParent(&form);
    box->SetAlign(alClient);
    box->Font()->SetName("ＭＳ ゴシック");
    box->Font()->SetHeight(-12);
    box->SetItemHeight(12);
    box->SetScrollWidth(5000);
    const std::string longLine(3000, 'L');
    for (int i = 0; i < 40; ++i) box->Items()->Add(i == 3 ? longLine : "line " + std::to_string(i));
    form.Show();

    QListView* view = ViewOf(box);
    EXPECT_EQ(view->visualRect(view->model()->index(5, 0)).height(), 12);
    EXPECT_EQ(view->visualRect(view->model()->index(5, 0)).top(), 5 * 12);
    QScrollBar* bar = view->horizontalScrollBar();
    EXPECT_EQ(bar->maximum(), 5000 - view->viewport()->width());
    box->SetScrollWidth(8000);
    EXPECT_EQ(bar->maximum(), 8000 - view->viewport()->width());
    // The long line shows as far as the extent reaches, never cut to the window.
    EXPECT_EQ(Shown(box, 3).size(), 3000);
    box->SetScrollWidth(1000);
    EXPECT_EQ(Shown(box, 3).size(), 1000);

    box->Items()->Clear();
    EXPECT_EQ(view->model()->rowCount(), 0);
}

}  // namespace
