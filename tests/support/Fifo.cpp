/*
 * Makes a FIFO and runs a thread that briefly opens its write end about every 20 ms, so a waiting
 * reader reaches end of file.
 */
#include "tests/support/Fifo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>

TFifo::TFifo(const std::string& path) : path_(path) {
    made_ = ::mkfifo(path.c_str(), 0600) == 0;
    if (!made_) return;
    writer_ = std::thread([this] {
        while (!stop_) {
            // Opening the write end fails until a reader waits on the other.
            const int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) ::close(fd);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
}

TFifo::~TFifo() {
    stop_ = true;
    // The thread uses path_ and stop_, so it must end before they are destroyed.
    if (writer_.joinable()) writer_.join();
    if (made_) ::unlink(path_.c_str());
}
