#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite:
#  1. the main build (GCC) with every unit and GUI test, headless;
#  2. a sanitizer build (GCC, AddressSanitizer and UndefinedBehaviorSanitizer)
#     of the whole program, whose unit and GUI tests run once more there;
#  3. when clang is there, a sanitizer build of the layers without Qt: their
#     unit tests with leak checking, and the Exif fuzz targets for a bounded
#     time (LUMIREL_FUZZ_SECONDS each, 60 by default);
#  4. then a clang sanitizer build of the JPEG graphic's fuzz target alone,
#     which needs the platform (Qt's offscreen platform, libjpeg), fuzzed for
#     the same time.
# Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"
scripts/build.sh

export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)
ctest --test-dir build --output-on-failure --parallel "$jobs"

# Qt keeps some allocations to the end of the process, so leaks are checked
# only in the Qt-free build below.
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DLUMIREL_SANITIZE=ON -DLUMIREL_BENCH=OFF >/dev/null
cmake --build build-asan --parallel "$jobs"
ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build-asan --output-on-failure --parallel "$jobs" \
    --exclude-regex '^(System[A-Za-z]*|PlatformXcbRun)$'

if command -v clang++ >/dev/null 2>&1; then
    fuzz_seconds=${LUMIREL_FUZZ_SECONDS:+-DLUMIREL_FUZZ_SECONDS=$LUMIREL_FUZZ_SECONDS}
    cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug \
        -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
        -DLUMIREL_CORE_ONLY=ON -DLUMIREL_SANITIZE=ON -DLUMIREL_FUZZ=ON $fuzz_seconds >/dev/null
    cmake --build build-sanitize --parallel "$jobs"
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        ctest --test-dir build-sanitize --output-on-failure --parallel "$jobs"

    cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug \
        -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
        -DLUMIREL_SANITIZE=ON -DLUMIREL_FUZZ=ON -DLUMIREL_BENCH=OFF $fuzz_seconds >/dev/null
    cmake --build build-fuzz --parallel "$jobs" --target JpegGraphicFuzz fuzz_jpeg_seed_writer
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        ctest --test-dir build-fuzz --output-on-failure -R '^fuzz_JpegGraphicFuzz$'
else
    echo "clang++ not found: sanitizer tests and fuzzing skipped"
fi
