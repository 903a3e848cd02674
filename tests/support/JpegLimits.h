#pragma once

#include <chrono>
#include <cstddef>

#include "platform/graphics/TJPEGImage.h"

// Sets the JPEG graphic's decode limits for one test and puts them back after.
class ScopedJpegLimits {
public:
    ScopedJpegLimits() = default;
    ~ScopedJpegLimits() {
        TJPEGImage::SetMemoryLimit(memory_);
        TJPEGImage::SetFrameInterval(interval_);
    }
    ScopedJpegLimits(const ScopedJpegLimits&) = delete;
    ScopedJpegLimits& operator=(const ScopedJpegLimits&) = delete;

    ScopedJpegLimits& Memory(std::size_t bytes) {
        TJPEGImage::SetMemoryLimit(bytes);
        return *this;
    }
    // Zero: progressive display shows every scan.
    ScopedJpegLimits& FrameInterval(std::chrono::microseconds interval) {
        TJPEGImage::SetFrameInterval(interval);
        return *this;
    }

private:
    std::size_t memory_ = TJPEGImage::MemoryLimit();
    std::chrono::microseconds interval_ = TJPEGImage::FrameInterval();
};
