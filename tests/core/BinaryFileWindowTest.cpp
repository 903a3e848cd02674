#include <gtest/gtest.h>

#include <cstdint>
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

// Reads that alternate between places far apart (a directory and the values
// it points to) each bring their part of the file once, not once per read.
TEST(BinaryFileWindow, AlternatingFarReadsReadEachPartOnce) {
    const std::size_t size = 800 * 1024;
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 13 + i / 4093);
    TempFolder folder;
    const std::string path = folder.MakeFile("far.bin", bytes);
    TBinaryFile file;
    file.Open(path);
    const std::uint64_t reads = TBinaryFile::SystemReads();
    const std::uint64_t brought = TBinaryFile::SystemBytesRead();
    char got[12];
    for (std::size_t i = 0; i < 20000; ++i) {
        const std::size_t near = (i * 12) % 60000;
        const std::size_t far = 70000 + (i * 16411) % (size - 70000 - 12);
        for (const std::size_t at : {near, far}) {
            file.Seek(at);
            file.BlockRead(got, sizeof got);
            ASSERT_EQ(std::string(got, sizeof got), bytes.substr(at, sizeof got)) << at;
        }
    }
    EXPECT_LE(TBinaryFile::SystemBytesRead() - brought, 2 * size);
    EXPECT_LE(TBinaryFile::SystemReads() - reads, size / 4096);
}

// Values scattered over a file larger than the windows hold: once the windows
// have brought a few times the file, reads take only what they ask for.
TEST(BinaryFileWindow, ScatteredReadsOverALargeFileStayWithinAFewTimesItsSize) {
    const std::size_t size = 4 * 1024 * 1024;
    TempFolder folder;
    const std::string path = folder.MakeFile("large.bin", std::string(size, 'z'));
    TBinaryFile file;
    file.Open(path);
    const std::uint64_t brought = TBinaryFile::SystemBytesRead();
    char got[12];
    const std::size_t readsMade = 200000;
    for (std::size_t i = 0; i < readsMade; ++i) {
        file.Seek((i * 2654435761u) % (size - sizeof got));
        file.BlockRead(got, sizeof got);
    }
    EXPECT_LE(TBinaryFile::SystemBytesRead() - brought, 3 * size + readsMade * sizeof got);
}

}  // namespace
