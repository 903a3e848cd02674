#include "BinaryFile.h"

#include <cerrno>
#include <cstring>
#include <limits>

#include "Errors.h"

namespace {

[[noreturn]] void Fail(const char* what, const std::string& path, int error) {
    std::string message = std::string(what) + " '" + path + "'";
    if (error != 0) message += ": " + std::string(std::strerror(error));
    throw EInOutError(message);
}

}  // namespace

TBinaryFile::~TBinaryFile() { Close(); }

void TBinaryFile::Open(const std::string& path) {
    Close();
    path_ = path;
    file_ = std::fopen(path.c_str(), "rb");
    if (file_ == nullptr) Fail("Cannot open file", path, errno);
}

void TBinaryFile::Close() noexcept {
    if (file_ != nullptr) std::fclose(file_);
    file_ = nullptr;
}

void TBinaryFile::Seek(std::uint64_t position) {
    if (file_ == nullptr) Fail("File not open", path_, 0);
    if (position > static_cast<std::uint64_t>(std::numeric_limits<long>::max()) ||
        std::fseek(file_, static_cast<long>(position), SEEK_SET) != 0)
        Fail("Seek error in file", path_, errno);
}

void TBinaryFile::BlockRead(void* buffer, std::size_t count) {
    if (file_ == nullptr) Fail("File not open", path_, 0);
    if (count == 0) return;
    if (std::fread(buffer, 1, count, file_) != count) Fail("Read beyond end of file", path_, 0);
}

std::uint64_t TBinaryFile::FileSize() {
    if (file_ == nullptr) Fail("File not open", path_, 0);
    const long here = std::ftell(file_);
    if (here < 0 || std::fseek(file_, 0, SEEK_END) != 0) Fail("Seek error in file", path_, errno);
    const long size = std::ftell(file_);
    if (size < 0 || std::fseek(file_, here, SEEK_SET) != 0) Fail("Seek error in file", path_, errno);
    return static_cast<std::uint64_t>(size);
}
