#include <png.h>
#include <zlib.h>

#include <SDL_error.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <thread>
#include <vector>

#include "engine/platform/PngFile.h"
#include "engine/platform/detail/PngReport.h"

// The writer alone, without the rest of the engine, so that the bare start-up yardstick saves its frame alike.
namespace engine {

namespace {

/// A frame as a renderer holds it (`SDL_PIXELFORMAT_RGB888`: blue, green, red and an unused byte) is opaque
/// and written as RGB; anything else written is RGBA.
bool Opaque(const SDL_Surface& frame) {
    return frame.format->format == SDL_PIXELFORMAT_RGB888;
}

/// Bytes of one row in the file.
uInt RowBytes(const SDL_Surface& frame) {
    return static_cast<uInt>(frame.w) * (Opaque(frame) ? 3 : 4);
}

/// libpng reports faults by a long jump, so this part holds no object with a destructor.
bool WriteRows(png_structp png, png_infop info, std::FILE* out, const SDL_Surface& frame) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_init_io(png, out);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, Z_BEST_COMPRESSION);
    png_set_IHDR(png, info, static_cast<png_uint_32>(frame.w), static_cast<png_uint_32>(frame.h), 8,
                 Opaque(frame) ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_write_info(png, info);
    if (Opaque(frame)) {
        png_set_bgr(png);
        png_set_filler(png, 0, PNG_FILLER_AFTER);
    }
    auto* row = static_cast<png_bytep>(frame.pixels);
    for (int y = 0; y < frame.h; ++y, row += frame.pitch) png_write_row(png, row);
    png_write_end(png, info);
    return true;
}

/// A row of blue, green, red and unused bytes as red, green and blue, into `rgb`.
Bytef* ToRgb(const Bytef* row, int width, Bytef* rgb) {
    for (int x = 0; x < width; ++x, row += 4, rgb += 3) {
        rgb[0] = row[2];
        rgb[1] = row[1];
        rgb[2] = row[0];
    }
    return rgb - static_cast<std::ptrdiff_t>(width) * 3;
}

/// One band of rows, deflated on its own: unfiltered rows (a zero filter byte before each) as raw deflate
/// data that ends on a byte boundary, the band after it going on from there.
struct Band {
    int firstRow = 0;
    int endRow = 0;
    bool last = false;
    std::vector<std::uint8_t> deflated;
    uLong adler = adler32(0, nullptr, 0);
    bool packed = false;

    void Pack(const SDL_Surface& frame) {
        z_stream zip{};
        if (deflateInit2(&zip, Z_BEST_SPEED, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) return;
        const uInt rowBytes = RowBytes(frame);
        deflated.resize(deflateBound(&zip, (rowBytes + 1) * static_cast<uLong>(endRow - firstRow)) + 64);
        zip.next_out = deflated.data();
        zip.avail_out = static_cast<uInt>(deflated.size());
        bool fine = true;
        std::uint8_t filter = 0;
        std::vector<Bytef> rgb(Opaque(frame) ? rowBytes : 0);
        for (int y = firstRow; y < endRow && fine; ++y) {
            auto* row = static_cast<Bytef*>(frame.pixels) + static_cast<std::ptrdiff_t>(y) * frame.pitch;
            if (Opaque(frame)) row = ToRgb(row, frame.w, rgb.data());
            adler = adler32(adler32(adler, &filter, 1), row, rowBytes);
            zip.next_in = &filter;
            zip.avail_in = 1;
            fine = deflate(&zip, Z_NO_FLUSH) == Z_OK;
            zip.next_in = row;
            zip.avail_in = rowBytes;
            fine = fine && deflate(&zip, Z_NO_FLUSH) == Z_OK && zip.avail_in == 0;
        }
        // The last band closes the stream; the others end on a byte boundary for the next to follow.
        const int ending = deflate(&zip, last ? Z_FINISH : Z_SYNC_FLUSH);
        packed = fine && (last ? ending == Z_STREAM_END : ending == Z_OK) && zip.avail_out > 0;
        deflated.resize(deflated.size() - zip.avail_out);
        deflateEnd(&zip);
    }
};

void PutBigEndian(std::vector<std::uint8_t>& bytes, std::uint32_t value) {
    for (const int shift : {24, 16, 8, 0}) bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}

bool WriteChunk(std::FILE* out, const char (&type)[5], const std::uint8_t* data, std::size_t size) {
    std::vector<std::uint8_t> head;
    PutBigEndian(head, static_cast<std::uint32_t>(size));
    head.insert(head.end(), type, type + 4);
    uLong crc = crc32(0, head.data() + 4, 4);
    // zlib takes no data for a fresh start, not for nothing more.
    if (size > 0) crc = crc32(crc, data, static_cast<uInt>(size));
    std::vector<std::uint8_t> tail;
    PutBigEndian(tail, static_cast<std::uint32_t>(crc));
    return std::fwrite(head.data(), 1, head.size(), out) == head.size() &&
           (size == 0 || std::fwrite(data, 1, size, out) == size) && std::fwrite(tail.data(), 1, 4, out) == 4;
}

/// A frame at zlib's fastest level, its rows deflated in bands side by side: compressing is nearly all of
/// writing a frame, and each band goes as fast as the whole did.
bool WriteQuick(const SDL_Surface& frame, std::FILE* out) {
    // Bands of fewer rows gain less than a thread costs to start.
    constexpr int leastRows = 64;
    constexpr int mostBands = 4;
    const int bandCount =
        std::clamp(std::min(frame.h / leastRows, static_cast<int>(std::thread::hardware_concurrency())), 1, mostBands);
    std::vector<Band> bands(static_cast<std::size_t>(bandCount));
    for (int index = 0; index < bandCount; ++index) {
        Band& band = bands[static_cast<std::size_t>(index)];
        band.firstRow = frame.h * index / bandCount;
        band.endRow = frame.h * (index + 1) / bandCount;
        band.last = index + 1 == bandCount;
    }
    {
        std::vector<std::jthread> helpers;
        for (std::size_t band = 1; band < bands.size(); ++band)
            helpers.emplace_back([&, band] { bands[band].Pack(frame); });
        bands.front().Pack(frame);
    }
    // A zlib stream: its header (deflate, 32 KiB window, fastest), the bands, the sum of what they hold.
    std::vector<std::uint8_t> stream{0x78, 0x01};
    uLong adler = adler32(0, nullptr, 0);
    for (const Band& band : bands) {
        if (!band.packed) {
            SDL_SetError("zlib cannot compress the frame");
            return false;
        }
        stream.insert(stream.end(), band.deflated.begin(), band.deflated.end());
        const auto length = static_cast<z_off_t>((static_cast<std::size_t>(RowBytes(frame)) + 1) *
                                                 static_cast<std::size_t>(band.endRow - band.firstRow));
        adler = adler32_combine(adler, band.adler, length);
    }
    PutBigEndian(stream, static_cast<std::uint32_t>(adler));

    static constexpr std::array<std::uint8_t, 8> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    PutBigEndian(header, static_cast<std::uint32_t>(frame.w));
    PutBigEndian(header, static_cast<std::uint32_t>(frame.h));
    // Eight bits a channel, RGB or RGBA, deflate, no filter method beyond the standard one, not interlaced.
    header.insert(header.end(), {8, static_cast<std::uint8_t>(Opaque(frame) ? 2 : 6), 0, 0, 0});
    const bool written = std::fwrite(signature.data(), 1, signature.size(), out) == signature.size() &&
                         WriteChunk(out, "IHDR", header.data(), header.size()) &&
                         WriteChunk(out, "IDAT", stream.data(), stream.size()) && WriteChunk(out, "IEND", nullptr, 0);
    if (!written) SDL_SetError("cannot write the frame");
    return written;
}

/// A picture at zlib's best level, through libpng.
bool WriteSmall(const SDL_Surface& frame, std::FILE* out) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, detail::PngFail, detail::PngIgnore);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    const bool written = info && WriteRows(png, info, out, frame);
    if (!info) SDL_SetError("libpng does not start");
    png_destroy_write_struct(&png, &info);
    return written;
}

}  // namespace

bool WritePng(const SDL_Surface& frame, const char* file, PngPacking packing) {
    if (!frame.format || (frame.format->format != SDL_PIXELFORMAT_RGBA32 && !Opaque(frame))) {
        SDL_SetError("a PNG is written from 32-bit RGBA pixels or a renderer's RGB888 frame");
        return false;
    }
    std::FILE* out = std::fopen(file, "wb");
    if (!out) {
        SDL_SetError("cannot open '%s' for writing", file);
        return false;
    }
    bool written = packing == PngPacking::Quick ? WriteQuick(frame, out) : WriteSmall(frame, out);
    if (std::fclose(out) != 0 && written) {
        SDL_SetError("cannot finish writing '%s'", file);
        written = false;
    }
    if (!written) std::remove(file);
    return written;
}

}  // namespace engine
