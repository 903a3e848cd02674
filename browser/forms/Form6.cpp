// The rename window's components: the old name, the new name's field with its
// label, OK and Cancel, and the binding of its events.

#include "browser/forms/Form6.h"

#include <functional>

#include "browser/Unit6.h"
#include "browser/forms/FormDesign.h"
#include "platform/controls/TBitBtn.h"
#include "platform/controls/TLabeledEdit.h"
#include "platform/controls/TStaticText.h"

namespace D = Form6Design;
using FormDesign::Gothic;
using FormDesign::Make;
using FormDesign::SetFont;

void TForm6::CreateComponents() {
    SetName("Form6");
    SetCaption("Form6");
    SetPosition(poMainFormCenter);
    SetBorderStyle(bsSizeable);
    SetBorderIcons(0);
    SetConstraints(TSizeConstraints{D::Width, D::MinHeight, D::Width, D::MaxHeight});
    SetClientWidth(D::ClientWidth);
    SetClientHeight(D::ClientHeight);
    SetColor(clBtnFace);
    SetFont(this, 12);

    // In the tab order: OK, Cancel, the edit field; the static texts take no focus.
    BitBtn1 = Make<TBitBtn>(this, this, "BitBtn1", Bounds(112, 112, 91, 25));
    BitBtn1->SetKind(bkOK);
    BitBtn1->SetCaption("OK");
    BitBtn2 = Make<TBitBtn>(this, this, "BitBtn2", Bounds(216, 112, 91, 25));
    BitBtn2->SetKind(bkCancel);
    BitBtn2->SetCaption("キャンセル");

    StaticText1 = Make<TStaticText>(this, this, "StaticText1", Bounds(16, 16, 81, 17));
    StaticText1->SetParentFont(false);
    SetFont(StaticText1, 13, clWindowText, Gothic);
    StaticText1->SetParentColor(false);
    StaticText1->SetColor(clBtnFace);
    StaticText1->SetCaption("StaticText1");

    LabeledEdit1 = Make<TLabeledEdit>(this, this, "LabeledEdit1", Bounds(16, 64, 289, 21));
    LabeledEdit1->SetParentFont(false);
    SetFont(LabeledEdit1, 13, clWindowText, Gothic);
    LabeledEdit1->EditLabel()->SetName("LabeledEdit1Label");
    LabeledEdit1->EditLabel()->SetParentFont(false);
    SetFont(LabeledEdit1->EditLabel(), 13);
    LabeledEdit1->EditLabel()->SetCaption("変更後のファイル名");
    LabeledEdit1->SetLabelSpacing(3);

    StaticText2 = Make<TStaticText>(this, this, "StaticText2", Bounds(200, 48, 108, 16));
    StaticText2->SetCaption("（拡張子はつけない）");

    OnShow = std::bind_front(&TForm6::FormShow, this);
    OnClose = std::bind_front(&TForm6::FormClose, this);
    LabeledEdit1->OnChange = std::bind_front(&TForm6::LabeledEdit1Change, this);
    BitBtn1->OnClick = std::bind_front(&TForm6::BitBtn1Click, this);
    BitBtn2->OnClick = std::bind_front(&TForm6::BitBtn2Click, this);
}
