// libFuzzer target: any bytes as a file handed to ListCanonMakerNote. The
// file always opens, so nothing may escape; a listed text always starts with
// an entry's head.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "exif/MakerNoteLister.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text = "previous";
    MakerNoteLister::ListCanonMakerNote(FuzzInputPath(data, size), text);
    if (!text.empty() && text.front() != '[') std::abort();
    return 0;
}
