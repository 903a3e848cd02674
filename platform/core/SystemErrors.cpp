/*
 * Turns errno values into Japanese reasons through a fixed table and joins them with a path into a
 * single error text.
 */
#include "SystemErrors.h"

#include <cerrno>
#include <string_view>

namespace {

struct TReason {
    int Error;
    std::string_view Text;
};

// ErrorReason takes the first match, so codes that share a text, such as EMFILE and ENFILE, each
// need a row.
constexpr TReason Reasons[] = {
    {ENOENT, "そのようなファイルやフォルダはありません"},
    {EACCES, "アクセスが拒否されました"},
    {EPERM, "操作が許可されていません"},
    {EISDIR, "フォルダです"},
    {ENOTDIR, "フォルダではありません"},
    {ENOSPC, "ディスクに空きがありません"},
    {EDQUOT, "ディスクの使用量の制限を超えました"},
    {EROFS, "読み取り専用のファイルシステムです"},
    {EIO, "入出力エラーです"},
    {EEXIST, "同じ名前のものがあります"},
    {ENAMETOOLONG, "名前が長すぎます"},
    {ELOOP, "リンクが多すぎます"},
    {EMFILE, "開いているファイルが多すぎます"},
    {ENFILE, "開いているファイルが多すぎます"},
    {EBUSY, "使用中です"},
    {ETXTBSY, "使用中です"},
    {EXDEV, "別のファイルシステムへは移せません"},
    {EINVAL, "引数が正しくありません"},
    {ENOMEM, "メモリが不足しています"},
    {ENXIO, "デバイスがありません"},
    {ENODEV, "デバイスがありません"},
};

}  // namespace

std::string ErrorReason(int error) {
    for (const TReason& reason : Reasons)
        if (reason.Error == error) return std::string(reason.Text);
    // An errno without a row still shows its number: 9999 gives "システムエラー 9999".
    return "システムエラー " + std::to_string(error);
}

std::string PathErrorText(const std::string& before, const std::string& path,
                          const std::string& after, int error) {
    std::string text = before + "「" + path + "」" + after;
    // Callers pass 0 when no errno applies.
    if (error != 0) text += ": " + ErrorReason(error);
    return text;
}
