#pragma once

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

// The readers take a path, so each fuzz input becomes the content of one
// in-memory file (memfd), named through /proc/self/fd. Nothing touches the disk
// and nothing is left behind when libFuzzer ends the process.
inline const std::string& FuzzInputPath(const std::uint8_t* data, std::size_t size) {
    static const int fd = ::memfd_create("lumirel-fuzz-input", MFD_CLOEXEC);
    static const std::string path = "/proc/self/fd/" + std::to_string(fd);
    if (fd < 0 || ::ftruncate(fd, 0) != 0) std::abort();
    for (std::size_t done = 0; done < size;) {
        const ssize_t written = ::pwrite(fd, data + done, size - done, static_cast<off_t>(done));
        if (written <= 0) std::abort();
        done += static_cast<std::size_t>(written);
    }
    return path;
}
