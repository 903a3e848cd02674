// The folder-choice window's components: its folder tree, OK and Cancel, the
// folder number, and the binding of its events.

#include "browser/forms/Form5.h"

#include <functional>

#include "browser/Unit5.h"
#include "browser/forms/FormDesign.h"
#include "platform/controls/TButton.h"
#include "platform/controls/TLabel.h"
#include "platform/controls/TSpinEdit.h"
#include "platform/shell/TShellTreeView.h"

namespace D = Form5Design;
using FormDesign::Make;
using FormDesign::SetFont;

void TForm5::CreateComponents() {
    SetName("Form5");
    SetCaption("フォルダ指定");
    SetPosition(poMainFormCenter);
    SetBorderStyle(bsSizeable);
    SetBorderIcons(0);
    SetFormStyle(fsStayOnTop);
    SetConstraints(TSizeConstraints{D::Width, D::Height, D::Width, D::Height});
    SetBounds(Left(), Top(), D::Width, D::Height);
    SetColor(clBtnFace);
    SetFont(this, 12);

    // In the tab order: tree, OK, Cancel, folder number.
    ShellTreeView1 = Make<TShellTreeView>(this, this, "ShellTreeView1",
                                          Bounds(0, 0, 233, ClientHeight()), alLeft);
    ShellTreeView1->SetShowRoot(false);
    ShellTreeView1->SetShellImages(true);
    ShellTreeView1->SetIndent(19);
    ShellTreeView1->SetRightClickSelect(true);

    Button1 = Make<TButton>(this, this, "Button1", Bounds(248, 8, 73, 25));
    Button1->SetCaption("OK");
    Button1->SetDefault(true);
    Button2 = Make<TButton>(this, this, "Button2", Bounds(248, 40, 73, 25));
    Button2->SetCaption("Cancel");
    Button2->SetCancel(true);

    Label1 = Make<TLabel>(this, this, "Label1", Bounds(248, 104, 0, 0));
    Label1->SetCaption("フォルダ番号");
    SpinEdit1 = Make<TSpinEdit>(this, this, "SpinEdit1", Bounds(256, 128, 57, 26));
    SpinEdit1->SetMinValue(D::FolderNumberMin);
    SpinEdit1->SetMaxValue(D::FolderNumberMax);
    SpinEdit1->SetValue(D::FolderNumberMin);
    SpinEdit1->SetParentFont(false);
    SetFont(SpinEdit1, 16);

    OnShow = std::bind_front(&TForm5::FormShow, this);
    OnClose = std::bind_front(&TForm5::FormClose, this);
    Button1->OnClick = std::bind_front(&TForm5::Button1Click, this);
    Button2->OnClick = std::bind_front(&TForm5::Button2Click, this);

    ShellTreeView1->SetRoot("rfDesktop");
}
