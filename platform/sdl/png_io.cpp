// PNG reading and writing through libpng. The game's own sheets (8-bit RGBA,
// unfiltered, lightly deflated) take a direct path: rows go straight into the
// pixel buffer, and zlib's Adler-32 is not computed, since each IDAT chunk's
// CRC already covers the same bytes (a damaged file is still refused). Anything
// else goes through libpng's simplified API, which converts every kind of PNG
// to RGBA and reports every libpng error through its return value.
#include <png.h>

#include <cstring>
#include <memory>

#include "platform/sdl/sdl_internal.h"

namespace plat::sdl {
namespace {

// The largest picture a file may claim. The pixel buffer is allocated from the
// header before any pixel is read, so without a bound a few bytes could ask for
// gigabytes; the game's largest sheet is far below it.
struct PngLimits {
  png_uint_32 maxSide = 16384;
  size_t maxPixels = size_t{1} << 26;
  // Chunks that make the simplified API convert colours; the direct path takes none.
  png_uint_32 colourChunks = PNG_INFO_tRNS | PNG_INFO_gAMA | PNG_INFO_cHRM | PNG_INFO_iCCP;
};
constexpr PngLimits kPngLimits;

bool SizeAllowed(png_uint_32 w, png_uint_32 h) {
  return w > 0 && h > 0 && w <= kPngLimits.maxSide && h <= kPngLimits.maxSide &&
         static_cast<size_t>(w) * h <= kPngLimits.maxPixels;
}

struct Source {
  const std::string* bytes;
  size_t at;
};

void ReadBytes(png_structp png, png_bytep out, png_size_t n) {
  Source* src = static_cast<Source*>(png_get_io_ptr(png));
  if (n > src->bytes->size() - src->at) png_error(png, "file cut short");
  std::memcpy(out, src->bytes->data() + src->at, n);
  src->at += n;
}

// Errors end the decode through the jump set in DecodeDirect; nothing is printed.
[[noreturn]] void OnError(png_structp png, png_const_charp) {
  png_longjmp(png, 1);
}
void OnWarning(png_structp, png_const_charp) {}

enum class Direct { Done, Failed, NotTaken };

// The direct path, finding the alpha runs row by row when asked. Between the
// jump target and the jumps there is no C++ object with a destructor here: `out`
// and `runs` belong to the caller.
Direct DecodeDirect(const std::string& bytes, Image* out, std::unique_ptr<AlphaRunsBuilder>* runs) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, OnError, OnWarning);
  if (!png) return Direct::Failed;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return Direct::Failed;
  }
  Source src{&bytes, 0};
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return Direct::Failed;
  }
  png_set_read_fn(png, &src, ReadBytes);
  png_set_user_limits(png, kPngLimits.maxSide, kPngLimits.maxSide);
#ifdef PNG_IGNORE_ADLER32
  png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
#endif
  png_read_info(png, info);
  const png_uint_32 w = png_get_image_width(png, info);
  const png_uint_32 h = png_get_image_height(png, info);
  const int type = png_get_color_type(png, info);
  const bool taken = png_get_bit_depth(png, info) == 8 &&
                     (type == PNG_COLOR_TYPE_RGB_ALPHA || type == PNG_COLOR_TYPE_RGB) &&
                     png_get_interlace_type(png, info) == PNG_INTERLACE_NONE &&
                     png_get_valid(png, info, kPngLimits.colourChunks) == 0;
  if (!taken || !SizeAllowed(w, h)) {
    png_destroy_read_struct(&png, &info, nullptr);
    return taken ? Direct::Failed : Direct::NotTaken;
  }
  if (type == PNG_COLOR_TYPE_RGB) png_set_filler(png, 0xff, PNG_FILLER_AFTER);
  png_read_update_info(png, info);
  const size_t stride = static_cast<size_t>(w) * 4;
  if (png_get_rowbytes(png, info) != stride) png_error(png, "unexpected row size");
  out->w = static_cast<int>(w);
  out->h = static_cast<int>(h);
  out->rgba.resize(stride * h);
  if (runs) *runs = std::make_unique<AlphaRunsBuilder>(static_cast<int>(w), static_cast<int>(h));
  // Like the simplified API, the chunks after the pixels are not read.
  for (png_uint_32 y = 0; y < h; ++y) {
    unsigned char* row = out->rgba.data() + stride * y;
    png_read_row(png, row, nullptr);
    if (runs) (*runs)->AddRow(row);
  }
  png_destroy_read_struct(&png, &info, nullptr);
  return Direct::Done;
}

bool DecodeSimplified(const std::string& bytes, Image* out) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return false;
  if (!SizeAllowed(image.width, image.height)) {
    png_image_free(&image);
    return false;
  }
  image.format = PNG_FORMAT_RGBA;
  out->w = static_cast<int>(image.width);
  out->h = static_cast<int>(image.height);
  out->rgba.resize(static_cast<size_t>(image.width) * image.height * 4);
  if (!png_image_finish_read(&image, nullptr, out->rgba.data(), 0, nullptr)) {
    png_image_free(&image);
    return false;
  }
  return true;
}

}  // namespace

bool DecodePng(const std::string& bytes, Image* out, AlphaRuns* runs) {
  Image decoded;
  std::unique_ptr<AlphaRunsBuilder> builder;  // made once the size is known
  Direct direct = DecodeDirect(bytes, &decoded, runs ? &builder : nullptr);
  if (direct == Direct::NotTaken) {
    decoded = Image{};
    direct = DecodeSimplified(bytes, &decoded) ? Direct::Done : Direct::Failed;
    if (direct == Direct::Done && runs) *runs = FindAlphaRuns(decoded);
  } else if (direct == Direct::Done && runs) {
    *runs = builder->Finish();
  }
  if (direct != Direct::Done) return false;
  *out = std::move(decoded);
  return true;
}

bool WritePngRgb(const std::string& utf8Path, int w, int h, const std::vector<unsigned char>& rgb) {
  if (w <= 0 || h <= 0 || rgb.size() != static_cast<size_t>(w) * static_cast<size_t>(h) * 3) {
    return false;
  }
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(w);
  image.height = static_cast<png_uint_32>(h);
  image.format = PNG_FORMAT_RGB;
  const bool ok = png_image_write_to_file(&image, utf8Path.c_str(), 0, rgb.data(), 0, nullptr) != 0;
  png_image_free(&image);
  return ok;
}

}  // namespace plat::sdl
