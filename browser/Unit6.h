#pragma once

#include <string>

#include "platform/app/Events.h"
#include "platform/controls/TForm.h"

class TBitBtn;
class TLabeledEdit;
class TStaticText;

// The rename window: a new name, without extension, for the file selected in
// the main window's file list. Created hidden at start-up and kept until the
// program ends; its layout is in browser/forms/Form6.cpp.
class TForm6 : public TForm {
public:
    explicit TForm6(TComponent* Owner);

    TBitBtn* BitBtn1 = nullptr;
    TBitBtn* BitBtn2 = nullptr;
    TStaticText* StaticText1 = nullptr;
    TLabeledEdit* LabeledEdit1 = nullptr;
    TStaticText* StaticText2 = nullptr;

    void FormShow(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void LabeledEdit1Change(TObject* Sender);
    void BitBtn1Click(TObject* Sender);
    void BitBtn2Click(TObject* Sender);

private:
    void CreateComponents();
};

extern TForm6* Form6;

extern std::string OldFileName;  // the selected file's name without extension, at opening
extern std::string NewFileName;  // the edit field's text at OK

namespace Rename {

inline constexpr const char* DotWarningText = "拡張子は必要ありません";
inline constexpr const char* FailedText =
    "ファイル名の変更ができません （同じ名前のファイルがあります）";
inline constexpr const char* NewExtension = ".JPG";

// The name of a path after its last "/", less the part from its last "." on.
std::string NameWithoutExtension(const std::string& path);

// The path a file gets for a new name: its folder, the name and ".JPG".
std::string Destination(const std::string& path, const std::string& newName);

}  // namespace Rename
