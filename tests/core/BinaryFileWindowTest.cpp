#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/BinaryFile.h"
#include "platform/core/Errors.h"
#include "tests/support/TempFolder.h"

namespace {

// Reads served from the file's window must give the same bytes as the file,
// wherever they start, however large, also across window edges and in any order.
TEST(BinaryFileWindow, ReadsMatchTheFileEverywhere) {
    std::string bytes(70000, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7 + i / 251);
    TempFolder folder;
    const std::string path = folder.MakeFile("big.bin", bytes);

    TBinaryFile file;
    file.Open(path);
    const std::pair<std::size_t, std::size_t> reads[] = {
        {0, 12},     {16380, 12}, {4, 8},         {20000, 40000}, {5, 16384},
        {69990, 10}, {32768, 1},  {16383, 16386}, {0, 70000},     {40000, 2},
    };
    for (const auto& [at, count] : reads) {
        std::vector<char> got(count);
        file.Seek(at);
        file.BlockRead(got.data(), count);
        EXPECT_EQ(std::string(got.data(), count), bytes.substr(at, count)) << at << "+" << count;
    }
    // Consecutive reads go on where the last one ended.
    char a[3], b[3];
    file.Seek(16382);
    file.BlockRead(a, 3);
    file.BlockRead(b, 3);
    EXPECT_EQ(std::string(b, 3), bytes.substr(16385, 3));
}

TEST(BinaryFileWindow, ReadsOverTheEndFail) {
    TempFolder folder;
    const std::string path = folder.MakeFile("small.bin", std::string(20000, 'x'));
    TBinaryFile file;
    file.Open(path);
    std::vector<char> buffer(30000);
    for (const auto& [at, count] : {std::pair<std::size_t, std::size_t>{19990, 11},
                                    {0, 20001},
                                    {16384, 3617},
                                    {20000, 1},
                                    {1u << 31, 4}}) {
        file.Seek(at);
        EXPECT_THROW(file.BlockRead(buffer.data(), count), EInOutError) << at << "+" << count;
    }
    file.Seek(19990);
    EXPECT_NO_THROW(file.BlockRead(buffer.data(), 10));
    // Reopening forgets the previous file's window.
    const std::string other = folder.MakeFile("other.bin", std::string(20, 'y'));
    file.Open(other);
    char c;
    file.Seek(5);
    file.BlockRead(&c, 1);
    EXPECT_EQ(c, 'y');
}

}  // namespace
