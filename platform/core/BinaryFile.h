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

private:
    void RequireOpen() const;
    std::size_t ReadAt(std::uint64_t position, char* buffer, std::size_t count);

    int fd_ = -1;
    std::string path_;
    std::uint64_t position_ = 0;
    // Small reads are served from one window of the file, so that a walk over
    // a directory's entries does not cost a system call per entry.
    std::vector<char> window_;
    std::uint64_t windowStart_ = 0;
    std::size_t windowLength_ = 0;
};
