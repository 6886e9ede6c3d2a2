// JPEG through libjpeg-turbo. Grey pictures keep 8 bits with a grey ramp
// palette; CMYK and YCCK are converted to RGB (Adobe files store the inks
// inverted). A stream that ends before its last scan fails instead of being
// padded with grey.
#include "graphics/raster/KitImage.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jerror.h>
#include <jpeglib.h>

namespace NSImageKit {
namespace {

struct CJpegError
{
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    bool truncated = false;
};

[[noreturn]] void FailJump(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<CJpegError*>(info->err)->jump, 1);
}

// Warnings are not printed; the one that means the data ran out is kept.
void NoteWarning(j_common_ptr info, int level)
{
    auto* error = reinterpret_cast<CJpegError*>(info->err);
    if (level < 0 && error->manager.msg_code == JWRN_JPEG_EOF)
        error->truncated = true;
}

void PrintNothing(j_common_ptr) {}

void InstallErrors(CJpegError& error)
{
    jpeg_std_error(&error.manager);
    error.manager.error_exit = FailJump;
    error.manager.emit_message = NoteWarning;
    error.manager.output_message = PrintNothing;
}

// A progressive stream may hold any number of scans, each a pass over the
// whole picture; real files have a dozen.
constexpr int kMaxScans = 500;

void LimitScans(j_common_ptr info)
{
    if (info->is_decompressor && reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > kMaxScans)
        FailJump(info);
}

class CJpegDecompress
{
public:
    jpeg_decompress_struct info{};
    jpeg_progress_mgr progress{};
    CJpegError error;
    bool created = false;
    ~CJpegDecompress()
    {
        if (created)
            jpeg_destroy_decompress(&info);
    }
};

class CJpegCompress
{
public:
    jpeg_compress_struct info{};
    CJpegError error;
    bool created = false;
    ~CJpegCompress()
    {
        if (created)
            jpeg_destroy_compress(&info);
    }
};

// Destination that grows a vector the caller owns.
struct CVectorDestination
{
    jpeg_destination_mgr manager;
    std::vector<uint8_t>* out;
};

void InitDestination(j_compress_ptr info)
{
    auto* dest = reinterpret_cast<CVectorDestination*>(info->dest);
    dest->out->resize(65536);
    dest->manager.next_output_byte = dest->out->data();
    dest->manager.free_in_buffer = dest->out->size();
}

boolean GrowDestination(j_compress_ptr info)
{
    auto* dest = reinterpret_cast<CVectorDestination*>(info->dest);
    const std::size_t used = dest->out->size();
    dest->out->resize(used * 2);
    dest->manager.next_output_byte = dest->out->data() + used;
    dest->manager.free_in_buffer = dest->out->size() - used;
    return TRUE;
}

void TermDestination(j_compress_ptr info)
{
    auto* dest = reinterpret_cast<CVectorDestination*>(info->dest);
    dest->out->resize(dest->out->size() - dest->manager.free_in_buffer);
}

enum class JpegResult { Ok, Corrupt, TooLarge, Unsupported };

JpegResult ReadJpeg(CJpegDecompress& d, const uint8_t* bytes, std::size_t size, const CImageLimits& limits,
                    CKitImage& image, std::vector<uint8_t>& row)
{
    if (setjmp(d.error.jump))
        return JpegResult::Corrupt;
    jpeg_create_decompress(&d.info);
    d.created = true;
    d.progress.progress_monitor = LimitScans;
    d.info.progress = &d.progress;
    jpeg_mem_src(&d.info, bytes, static_cast<unsigned long>(size));
    jpeg_read_header(&d.info, TRUE);
    if (!FitsLimits(d.info.image_width, d.info.image_height, limits))
        return JpegResult::TooLarge;
    const bool inks = d.info.jpeg_color_space == JCS_CMYK || d.info.jpeg_color_space == JCS_YCCK;
    const bool grey = d.info.num_components == 1;
    if (inks)
        d.info.out_color_space = JCS_CMYK;
    else if (grey)
        d.info.out_color_space = JCS_GRAYSCALE;
    else if (d.info.num_components == 3)
        d.info.out_color_space = JCS_EXT_BGR;
    else
        return JpegResult::Unsupported;
    jpeg_start_decompress(&d.info);
    if (!image.Create(d.info.output_width, d.info.output_height, grey ? 8 : 24, limits))
        return JpegResult::TooLarge;
    if (grey)
        image.SetGrayPalette(256);
    const bool inverted = d.info.saw_Adobe_marker != 0;
    if (inks)
        row.resize(static_cast<std::size_t>(d.info.output_width) * 4);
    while (d.info.output_scanline < d.info.output_height) {
        uint8_t* target = image.RowFromTop(d.info.output_scanline);
        JSAMPROW line = inks ? row.data() : target;
        if (jpeg_read_scanlines(&d.info, &line, 1) != 1 || d.error.truncated)
            return JpegResult::Corrupt;
        if (!inks)
            continue;
        for (uint32_t x = 0; x < d.info.output_width; ++x) {
            const uint8_t* p = row.data() + 4 * x;
            // Red is (255 - c)(255 - k) / 255, with the inks stored inverted
            // by Adobe writers.
            const unsigned c = inverted ? p[0] : 255u - p[0];
            const unsigned m = inverted ? p[1] : 255u - p[1];
            const unsigned y = inverted ? p[2] : 255u - p[2];
            const unsigned k = inverted ? p[3] : 255u - p[3];
            target[3 * x + 0] = static_cast<uint8_t>((y * k + 127) / 255);
            target[3 * x + 1] = static_cast<uint8_t>((m * k + 127) / 255);
            target[3 * x + 2] = static_cast<uint8_t>((c * k + 127) / 255);
        }
    }
    jpeg_finish_decompress(&d.info);
    return d.error.truncated ? JpegResult::Corrupt : JpegResult::Ok;
}

bool WriteJpeg(CJpegCompress& c, CVectorDestination& destination, const CKitImage& image,
               std::vector<uint8_t>& row)
{
    if (setjmp(c.error.jump))
        return false;
    jpeg_create_compress(&c.info);
    c.created = true;
    destination.manager.init_destination = InitDestination;
    destination.manager.empty_output_buffer = GrowDestination;
    destination.manager.term_destination = TermDestination;
    c.info.dest = &destination.manager;
    c.info.image_width = image.Width();
    c.info.image_height = image.Height();
    c.info.input_components = 3;
    c.info.in_color_space = JCS_EXT_BGR;
    jpeg_set_defaults(&c.info);
    jpeg_set_quality(&c.info, 90, TRUE);
    jpeg_start_compress(&c.info, TRUE);
    const uint32_t sourceBytes = image.BitsPerPixel() / 8;
    while (c.info.next_scanline < c.info.image_height) {
        const uint8_t* source = image.Row(image.Height() - 1 - c.info.next_scanline);
        for (uint32_t x = 0; x < image.Width(); ++x)
            std::memcpy(row.data() + 3 * x, source + sourceBytes * x, 3);
        JSAMPROW line = row.data();
        jpeg_write_scanlines(&c.info, &line, 1);
    }
    jpeg_finish_compress(&c.info);
    return true;
}

} // namespace

ImageStatus DecodeJpeg(const uint8_t* bytes, std::size_t size, const CImageLimits& limits, CKitImage& image)
{
    if (size < 3 || bytes[0] != 0xFF || bytes[1] != 0xD8)
        return ImageStatus::Corrupt;
    CJpegDecompress decompress;
    InstallErrors(decompress.error);
    decompress.info.err = &decompress.error.manager;
    std::vector<uint8_t> row;
    switch (ReadJpeg(decompress, bytes, size, limits, image, row)) {
    case JpegResult::Ok:
        return ImageStatus::Ok;
    case JpegResult::TooLarge:
        return ImageStatus::TooLarge;
    case JpegResult::Unsupported:
        return ImageStatus::Unsupported;
    case JpegResult::Corrupt:
        break;
    }
    return ImageStatus::Corrupt;
}

ImageStatus EncodeJpeg(const CKitImage& image, std::vector<uint8_t>& out)
{
    CJpegCompress compress;
    InstallErrors(compress.error);
    compress.info.err = &compress.error.manager;
    CVectorDestination destination{};
    destination.out = &out;
    std::vector<uint8_t> row(static_cast<std::size_t>(image.Width()) * 3);
    if (!WriteJpeg(compress, destination, image, row)) {
        out.clear();
        return ImageStatus::Corrupt;
    }
    return ImageStatus::Ok;
}

} // namespace NSImageKit
