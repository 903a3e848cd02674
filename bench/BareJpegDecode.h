#pragma once

// libjpeg alone, as the benchmarks set it beside the program's own decoding:
// one decompression of a file's bytes into 24-bit B, G, R rows.

#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <vector>

// After <cstdio>: jpeglib.h uses FILE and size_t without including them.
#include <jpeglib.h>

struct TBareDecodeOptions {
    unsigned ScaleDenominator = 1;  // 1, 2, 4 or 8
    J_DCT_METHOD DctMethod = JDCT_FLOAT;
    bool BlockSmoothing = true;
};

// The number of rows decoded; 0 when libjpeg raised an error.
inline int BareDecode(const std::vector<unsigned char>& bytes, const TBareDecodeOptions& options,
                      std::vector<unsigned char>& pixels) {
    struct JumpingError {
        jpeg_error_mgr manager;
        std::jmp_buf jump;
    };
    jpeg_decompress_struct info;
    JumpingError error;
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = [](j_common_ptr common) {
        std::longjmp(reinterpret_cast<JumpingError*>(common->err)->jump, 1);
    };
    if (setjmp(error.jump)) {
        jpeg_destroy_decompress(&info);
        return 0;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), bytes.size());
    jpeg_read_header(&info, TRUE);
    info.scale_num = 1;
    info.scale_denom = options.ScaleDenominator;
    info.out_color_space = JCS_EXT_BGR;
    info.dct_method = options.DctMethod;
    info.do_block_smoothing = options.BlockSmoothing ? TRUE : FALSE;
    jpeg_start_decompress(&info);
    const std::size_t stride = std::size_t(info.output_width) * 3;
    pixels.resize(stride * info.output_height);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = pixels.data() + stride * info.output_scanline;
        jpeg_read_scanlines(&info, &row, 1);
    }
    const int rows = static_cast<int>(info.output_height);
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return rows;
}
