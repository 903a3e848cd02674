#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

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
    bool IsOpen() const { return file_ != nullptr; }

    void Seek(std::uint64_t position);
    void BlockRead(void* buffer, std::size_t count);
    std::uint64_t FileSize();

private:
    std::FILE* file_ = nullptr;
    std::string path_;
};
