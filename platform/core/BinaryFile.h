#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// A read-only untyped file of single bytes: absolute seeks and block reads of
// an exact size. Every failure (open, seek, short read) throws EInOutError.
class TBinaryFile {
public:
    TBinaryFile() = default;
    ~TBinaryFile();
    TBinaryFile(const TBinaryFile&) = delete;
    TBinaryFile& operator=(const TBinaryFile&) = delete;

    void Open(const std::string& path);
    void Close() noexcept;
    bool IsOpen() const { return fd_ >= 0; }

    void Seek(std::uint64_t position);
    void BlockRead(void* buffer, std::size_t count);
    std::uint64_t FileSize();

    // Reads from the file system by every binary file of the process so far,
    // and the bytes they brought.
    static std::uint64_t SystemReads();
    static std::uint64_t SystemBytesRead();

private:
    struct TWindow {
        std::uint64_t Start = 0;
        std::size_t Length = 0;
        std::uint64_t LastUse = 0;
        std::vector<char> Bytes;
    };

    void RequireOpen() const;
    std::size_t ReadAt(std::uint64_t position, char* buffer, std::size_t count);
    const TWindow* WindowAt(std::uint64_t position);
    const TWindow* LoadWindow(std::uint64_t position);

    int fd_ = -1;
    std::string path_;
    std::uint64_t position_ = 0;
    std::uint64_t size_ = 0;  // at opening
    // Small reads are served from a few windows of the file, so that a walk
    // over a directory's entries does not cost a system call per entry, and
    // values far from the directory do not push it out.
    std::vector<TWindow> windows_;
    std::uint64_t uses_ = 0;
    std::uint64_t windowBytes_ = 0;  // read into windows since opening
};
