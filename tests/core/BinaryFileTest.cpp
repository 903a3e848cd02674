/*
 * Checks positioned reads through TBinaryFile and the cases that raise EInOutError: opening a
 * missing path or a folder, reading more bytes than remain, and seeking after Close.
 */
#include "platform/core/BinaryFile.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>

#include "platform/core/Errors.h"

namespace {

// The unnamed stream closes at the end of its statement, so the bytes are written before a test
// opens the path. The file stays in the temporary directory and is overwritten by the next run, so
// each test needs its own name.
std::filesystem::path WriteFile(const std::string& name, const std::string& bytes) {
    const auto path = std::filesystem::temp_directory_path() / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

TEST(BinaryFile, SeeksAndReadsExactBlocks) {
    const auto path = WriteFile("lumirel-binfile.bin", "0123456789");
    TBinaryFile file;
    file.Open(path.string());
    std::array<char, 3> block{};
    file.Seek(4);
    file.BlockRead(block.data(), block.size());
    EXPECT_EQ(std::string(block.data(), 3), "456");
    EXPECT_EQ(file.FileSize(), 10u);
}

TEST(BinaryFile, FailuresAreInputOutputErrors) {
    const auto path = WriteFile("lumirel-binfile-short.bin", "0123");
    TBinaryFile file;
    EXPECT_THROW(file.Open("/nonexistent/lumirel/file"), EInOutError);
    file.Open(path.string());
    std::array<char, 8> block{};
    EXPECT_THROW(file.BlockRead(block.data(), block.size()), EInOutError);
    file.Seek(100);  // a seek past the end is allowed; the read then fails
    EXPECT_THROW(file.BlockRead(block.data(), 1), EInOutError);
    file.Close();
    EXPECT_THROW(file.Seek(0), EInOutError);
}

TEST(BinaryFile, AFolderDoesNotOpen) {
    TBinaryFile file;
    EXPECT_THROW(file.Open(std::filesystem::temp_directory_path().string()), EInOutError);
    // A failed open must leave the object closed, not holding a handle to the folder.
    EXPECT_FALSE(file.IsOpen());
}

}  // namespace
