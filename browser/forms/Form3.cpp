// The maker-note list window's components: size, place, fonts and the
// binding of its close event.

#include "browser/forms/Form3.h"

#include <functional>

#include "browser/Unit3.h"
#include "platform/controls/TListBox.h"

// Sets up a centred, resizable window whose list box fills the client area, and binds the window's
// close event to TForm3::FormClose after the list exists.
void TForm3::CreateComponents() {
    SetName("Form3");
    SetCaption("Canon EOS EXIF List");
    SetPosition(poScreenCenter);
    // Left and Top are passed back unchanged, so this sets only the size; poScreenCenter decides
    // the place.
    SetBounds(Left(), Top(), Form3Design::Width, Form3Design::Height);
    SetBorderStyle(bsSizeable);
    SetBorderIcons(biSystemMenu | biMaximize);
    SetColor(clBtnFace);
    Font()->SetName("ＭＳ Ｐゴシック");
    Font()->SetHeight(-12);

    ListBox1 = new TListBox(this);
    ListBox1->SetName("ListBox1");
    ListBox1->SetAlign(alClient);
    ListBox1->SetParent(this);
    ListBox1->Font()->SetName("ＭＳ ゴシック");
    ListBox1->Font()->SetHeight(-12);
    ListBox1->SetItemHeight(Form3Design::ItemHeight);
    ListBox1->SetScrollWidth(Form3Design::ScrollWidth);

    OnClose = std::bind_front(&TForm3::FormClose, this);
}
