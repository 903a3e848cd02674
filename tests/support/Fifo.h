#pragma once

#include <atomic>
#include <string>
#include <thread>

// A FIFO at a path, with a writer that keeps opening and closing its other
// end, so that code which wrongly opens it for reading gets an empty file
// instead of blocking the test for ever.
class TFifo {
public:
    explicit TFifo(const std::string& path);
    ~TFifo();
    TFifo(const TFifo&) = delete;
    TFifo& operator=(const TFifo&) = delete;

    bool Made() const { return made_; }

private:
    std::string path_;
    bool made_ = false;
    std::atomic<bool> stop_{false};
    std::thread writer_;
};
