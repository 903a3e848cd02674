// Writes one of the test fixtures' JPEG pictures for the real-window runs:
// WriteFixtureJpeg PATH WIDTH HEIGHT (the gradient picture).

#include <cstdio>
#include <cstdlib>

#include "tests/support/JpegFixture.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: WriteFixtureJpeg PATH WIDTH HEIGHT\n");
        return 2;
    }
    JpegFixture::Save(argv[1], JpegFixture::Make(std::atoi(argv[2]), std::atoi(argv[3])));
    return 0;
}
