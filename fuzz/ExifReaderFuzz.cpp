// libFuzzer target: any bytes as a file handed to ReadExif. The file always
// opens, so nothing may escape; every text must keep its fixed shape.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "exif/ExifReader.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ExifReader::ReadExif(FuzzInputPath(data, size));
    using namespace ExifReader;
    // Early ends show one text alone; otherwise the camera text ends with the
    // byte-order mark.
    const bool early = !ExifCamera.ends_with("  i") && !ExifCamera.ends_with("  m");
    if (early && !(ExifDate + ExifExposure + ExifLens + ExifExtra).empty()) std::abort();
    return 0;
}
