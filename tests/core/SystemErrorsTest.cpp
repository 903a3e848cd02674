/*
 * Pins the Japanese error texts, first from the functions that build them and then as TBinaryFile
 * raises them for a missing file, a folder and a read past the end.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <string>

#include "platform/core/BinaryFile.h"
#include "platform/core/Errors.h"
#include "platform/core/SystemErrors.h"
#include "tests/support/TempFolder.h"

namespace {

TEST(SystemErrorTexts, ReasonsAreJapanese) {
    const struct {
        int error;
        const char* text;
    } cases[] = {
        {ENOENT, "そのようなファイルやフォルダはありません"},
        {EACCES, "アクセスが拒否されました"},
        {EISDIR, "フォルダです"},
        {ENOSPC, "ディスクに空きがありません"},
        {EROFS, "読み取り専用のファイルシステムです"},
        {9999, "システムエラー 9999"},
    };
    // 9999 is no known error number and shows the fallback, which puts the number itself in the
    // text.
    for (const auto& c : cases) EXPECT_EQ(ErrorReason(c.error), c.text) << c.error;
    EXPECT_EQ(PathErrorText("ファイル", "/p/a.jpg", "を開けません", EACCES),
              "ファイル「/p/a.jpg」を開けません: アクセスが拒否されました");
    // Error 0 means no system reason, so the colon and the part after it are left out.
    EXPECT_EQ(PathErrorText("フォルダ", "/p", "がありません", 0), "フォルダ「/p」がありません");
}

// What the file access raises reaches the error box as it stands.
TEST(SystemErrorTexts, TheBinaryFileSaysWhatFailedInJapanese) {
    TempFolder temp;
    const std::string missing = temp.PathOf("missing.jpg");
    const std::string shortFile = temp.MakeFile("short.jpg", "ab");
    // Turns a step into its message. Another exception type passes through and fails the test, and
    // a step that raises nothing gives "(no error)", which matches no expected text.
    const auto message = [](const std::function<void()>& step) {
        try {
            step();
        } catch (const EInOutError& e) {
            return e.Message();
        }
        return std::string("(no error)");
    };
    EXPECT_EQ(message([&] { TBinaryFile().Open(missing); }),
              "ファイル「" + missing + "」を開けません: そのようなファイルやフォルダはありません");
    // A folder is refused by Open itself, not by the first read.
    EXPECT_EQ(message([&] { TBinaryFile().Open(temp.Path()); }),
              "ファイル「" + temp.Path() + "」を開けません: フォルダです");
    EXPECT_EQ(message([&] {
                  TBinaryFile file;
                  file.Open(shortFile);
                  // Four bytes are asked of a file that holds two.
                  char buffer[4];
                  file.BlockRead(buffer, sizeof buffer);
              }),
              "ファイル「" + shortFile + "」の終わりを越えて読み込もうとしました");
}

}  // namespace
