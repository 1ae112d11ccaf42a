// The SDL layer run headless: picture loading and its failures, cells and
// mirroring, blending, boxes, the software renderer's shortcuts against SDL's
// own draws, drawing switched off, scripted input, silent sounds and the journal.
#include <SDL.h>
#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "platform/journal.h"
#include "platform/prefetch.h"
#include "platform/video.h"

namespace {

struct Rgba {
  std::uint8_t r, g, b, a;
};

std::string EncodePng(int w, int h, const std::vector<Rgba>& px) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(w);
  image.height = static_cast<png_uint_32>(h);
  image.format = PNG_FORMAT_RGBA;
  png_alloc_size_t size = 0;
  EXPECT_TRUE(png_image_write_to_memory(&image, nullptr, &size, 0, px.data(), 0, nullptr));
  std::string out(size, '\0');
  EXPECT_TRUE(png_image_write_to_memory(&image, out.data(), &size, 0, px.data(), 0, nullptr));
  out.resize(size);
  return out;
}

// `png` with its header's size replaced (and the header's checksum made good).
std::string Claiming(std::string png, std::uint32_t w, std::uint32_t h) {
  for (int i = 0; i < 4; ++i) {
    png[16 + static_cast<size_t>(i)] = static_cast<char>(w >> (24 - 8 * i));
    png[20 + static_cast<size_t>(i)] = static_cast<char>(h >> (24 - 8 * i));
  }
  const auto* header = reinterpret_cast<const Bytef*>(png.data() + 12);  // type and fields
  const uLong crc = crc32(crc32(0L, Z_NULL, 0), header, 17);
  for (int i = 0; i < 4; ++i)
    png[29 + static_cast<size_t>(i)] = static_cast<char>(crc >> (24 - 8 * i));
  return png;
}

// The last presented picture, read back from a screenshot.
class Picture {
 public:
  explicit Picture(const std::string& path) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    EXPECT_TRUE(png_image_begin_read_from_file(&image, path.c_str()));
    image.format = PNG_FORMAT_RGB;
    w_ = static_cast<int>(image.width);
    h_ = static_cast<int>(image.height);
    rgb_.resize(PNG_IMAGE_SIZE(image));
    EXPECT_TRUE(png_image_finish_read(&image, nullptr, rgb_.data(), 0, nullptr));
  }
  int w() const { return w_; }
  int h() const { return h_; }
  plat::Colour At(int x, int y) const {
    const std::uint8_t* p =
        &rgb_[(static_cast<size_t>(y) * static_cast<size_t>(w_) + static_cast<size_t>(x)) * 3];
    return plat::MakeColour(p[0], p[1], p[2]);
  }

 private:
  int w_ = 0, h_ = 0;
  std::vector<std::uint8_t> rgb_;
};

constexpr Rgba kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kWhite{255, 255, 255, 255}, kClear{255, 255, 0, 0};
constexpr plat::Colour kRedC = 0xFF0000, kGreenC = 0x00FF00, kBlueC = 0x0000FF, kWhiteC = 0xFFFFFF,
                       kYellowC = 0xFFFF00, kBlack = 0;

class PlatformSdl : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("qm-plat-" + std::to_string(getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
    plat::InitOptions opts;
    opts.headless = true;
    ASSERT_TRUE(plat::Init(opts));
    plat::TakeJournal();
  }
  void TearDown() override {
    plat::Shutdown();
    std::filesystem::remove_all(dir_);
  }
  std::string Write(const std::string& name, const std::string& bytes) {
    const std::string path = (dir_ / name).string();
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  Picture Shot() {
    plat::Present();
    const std::string path = (dir_ / "shot.png").string();
    EXPECT_TRUE(plat::SaveScreenshot(path));
    return Picture(path);
  }
  // Two 4 x 2 cells side by side, then two more below: each cell's left half
  // has one colour and its right half another.
  std::string Sheet() {
    const Rgba halves[4][2] = {{kRed, kGreen}, {kBlue, kWhite}, {kGreen, kRed}, {kWhite, kClear}};
    std::vector<Rgba> px;
    for (int y = 0; y < 4; ++y) {
      for (int x = 0; x < 8; ++x) px.push_back(halves[(y / 2) * 2 + x / 4][(x % 4) / 2]);
    }
    return Write("sheet.png", EncodePng(8, 4, px));
  }

  std::filesystem::path dir_;
};

TEST_F(PlatformSdl, BrokenPictureFilesGiveFailureHandles) {
  const std::string good = EncodePng(8, 4, std::vector<Rgba>(32, kRed));
  std::string corrupt = good;
  for (size_t i = 40; i < corrupt.size() - 12; ++i)
    corrupt[i] = static_cast<char>(corrupt[i] ^ 0x5A);
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"empty", ""},
      {"not a PNG", "GIF89a and then some bytes that are not a picture at all"},
      {"header only", good.substr(0, 33)},
      {"truncated", good.substr(0, good.size() / 2)},
      {"corrupt data", corrupt},
      {"too small for the cells", EncodePng(4, 4, std::vector<Rgba>(16, kRed))},
      // A few bytes must not make the decoder allocate gigabytes for its pixels.
      {"header claiming 32767 x 32767", Claiming(good, 32767, 32767)},
      {"header claiming 100000 x 1", Claiming(good, 100000, 1)},
  };
  for (const auto& [what, bytes] : cases) {
    int handles[4] = {7, 7, 7, 7};
    EXPECT_FALSE(plat::LoadDivPicture(Write("bad.png", bytes), 4, 2, 2, 4, 2, handles, false))
        << what;
    for (int h : handles) EXPECT_EQ(h, -1) << what;
  }
  int handles[4] = {7, 7, 7, 7};
  EXPECT_FALSE(plat::LoadDivPicture((dir_ / "missing.png").string(), 4, 2, 2, 4, 2, handles, true));
  for (int h : handles) EXPECT_EQ(h, -1);
  // Drawing the failure handle does nothing.
  plat::DrawPicture(0, 0, -1, true);
  plat::DrawRotaPicture(10, 10, 2.0f, 1.0f, -1, true);
  EXPECT_EQ(Shot().At(0, 0), kBlack);
}

TEST_F(PlatformSdl, CellsAreNumberedRowByRowAndMirroredAboutTheirOwnCentre) {
  const std::string sheet = Sheet();
  int plain[4], mirrored[4];
  ASSERT_TRUE(plat::LoadDivPicture(sheet, 4, 2, 2, 4, 2, plain, false));
  ASSERT_TRUE(plat::LoadDivPicture(sheet, 4, 2, 2, 4, 2, mirrored, true));
  for (int i = 0; i < 4; ++i) {
    plat::DrawPicture(static_cast<float>(i * 10), 0, plain[i], false);
    plat::DrawPicture(static_cast<float>(i * 10), 10, mirrored[i], false);
  }
  const Picture p = Shot();
  ASSERT_EQ(p.w(), 512);
  ASSERT_EQ(p.h(), 384);
  const plat::Colour left[4] = {kRedC, kBlueC, kGreenC, kWhiteC};
  const plat::Colour right[4] = {kGreenC, kWhiteC, kRedC, kYellowC};  // opaque draw shows the RGB
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(p.At(i * 10, 0), left[i]) << "cell " << i;
    EXPECT_EQ(p.At(i * 10 + 3, 1), right[i]) << "cell " << i;
    EXPECT_EQ(p.At(i * 10, 10), right[i]) << "mirrored cell " << i;
    EXPECT_EQ(p.At(i * 10 + 3, 11), left[i]) << "mirrored cell " << i;
    EXPECT_EQ(p.At(i * 10 + 4, 0), kBlack) << "cell " << i << " is 4 wide";
    EXPECT_EQ(p.At(i * 10, 2), kBlack) << "cell " << i << " is 2 high";
  }
}

TEST_F(PlatformSdl, MirroredCellsTurnAsTheFlippedPictureWould) {
  // One 4 x 2 cell: left half red, right half green. Mirrored, green is on the
  // left; turned a quarter clockwise, the mirrored cell's left (green) half points up.
  std::vector<Rgba> px;
  for (int i = 0; i < 8; ++i) px.push_back(i % 4 < 2 ? kRed : kGreen);
  const std::string file = Write("c.png", EncodePng(4, 2, px));
  int plain = -1, mirrored = -1;
  ASSERT_TRUE(plat::LoadDivPicture(file, 1, 1, 1, 4, 2, &plain, false));
  ASSERT_TRUE(plat::LoadDivPicture(file, 1, 1, 1, 4, 2, &mirrored, true));
  EXPECT_NE(plain, mirrored);
  plat::DrawRotaPicture(100, 100, 4.0f, 3.14159265f / 2, plain, true);
  plat::DrawRotaPicture(200, 100, 4.0f, 3.14159265f / 2, mirrored, true);
  plat::DrawRotaPicture(300, 100, 4.0f, 0.0f, mirrored, true);
  const Picture p = Shot();
  EXPECT_EQ(p.At(100, 94), kRedC);
  EXPECT_EQ(p.At(100, 106), kGreenC);
  EXPECT_EQ(p.At(200, 94), kGreenC);
  EXPECT_EQ(p.At(200, 106), kRedC);
  EXPECT_EQ(p.At(293, 97), kGreenC);
  EXPECT_EQ(p.At(306, 102), kRedC);
}

TEST_F(PlatformSdl, LoadsOfOneFileInAnyOrderAndCuttingShowTheirOwnCells) {
  // A file decoded once serves several tables; each must still show its own
  // cells: mirrored before plain, another cutting mirrored, the first again.
  const std::string sheet = Sheet();
  int mirroredSmall[4], plain[4], mirroredWhole = -1, again[4];
  ASSERT_TRUE(plat::LoadDivPicture(sheet, 4, 2, 2, 4, 2, mirroredSmall, true));
  ASSERT_TRUE(plat::LoadDivPicture(sheet, 4, 2, 2, 4, 2, plain, false));
  ASSERT_TRUE(plat::LoadDivPicture(sheet, 1, 1, 1, 8, 4, &mirroredWhole, true));
  ASSERT_TRUE(plat::LoadDivPicture(sheet, 4, 2, 2, 4, 2, again, true));
  for (int i = 0; i < 4; ++i) {
    plat::DrawPicture(static_cast<float>(i * 10), 0, plain[i], false);
    plat::DrawPicture(static_cast<float>(i * 10), 10, mirroredSmall[i], false);
    plat::DrawPicture(static_cast<float>(i * 10), 20, again[i], false);
  }
  plat::DrawPicture(100, 0, mirroredWhole, false);
  const Picture p = Shot();
  const plat::Colour left[4] = {kRedC, kBlueC, kGreenC, kWhiteC};
  const plat::Colour right[4] = {kGreenC, kWhiteC, kRedC, kYellowC};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(p.At(i * 10, 0), left[i]) << "plain cell " << i;
    EXPECT_EQ(p.At(i * 10, 10), right[i]) << "mirrored cell " << i;
    EXPECT_EQ(p.At(i * 10 + 3, 11), left[i]) << "mirrored cell " << i;
    EXPECT_EQ(p.At(i * 10, 20), right[i]) << "mirrored cell " << i << " loaded again";
  }
  // The whole sheet as one mirrored cell: its left edge is the plain right edge.
  EXPECT_EQ(p.At(100, 0), kWhiteC);
  EXPECT_EQ(p.At(107, 0), kRedC);
  EXPECT_EQ(p.At(100, 3), kYellowC);
  EXPECT_EQ(p.At(107, 3), kGreenC);
}

TEST_F(PlatformSdl, ALoadReadsTheFileAsItIsNow) {
  // Loads of one file share a texture only while its bytes are the same.
  const std::string file = Write("s.png", EncodePng(2, 2, std::vector<Rgba>(4, kRed)));
  int first = -1, second = -1;
  ASSERT_TRUE(plat::LoadDivPicture(file, 1, 1, 1, 2, 2, &first, false));
  Write("s.png", EncodePng(2, 2, std::vector<Rgba>(4, kBlue)));
  ASSERT_TRUE(plat::LoadDivPicture(file, 1, 1, 1, 2, 2, &second, false));
  plat::DrawPicture(0, 0, first, false);
  plat::DrawPicture(10, 0, second, false);
  const Picture p = Shot();
  EXPECT_EQ(p.At(1, 1), kRedC);
  EXPECT_EQ(p.At(11, 1), kBlueC);
}

TEST_F(PlatformSdl, SheetsReachTheirTexturesWholeWhenEverTheyAreFirstDrawn) {
  // A sheet's texture is filled a band at a time after each frame, or at once
  // when a cell of it is drawn: every row must land where it belongs either way.
  // 1024 x 2048, larger than one frame's band; a pixel tells its own place. The
  // last column is clear, so that no cell is opaque: an opaque one would be drawn
  // from a copy of its own on the software renderer.
  constexpr int kW = 1024, kH = 2048, kCellH = 512;
  std::vector<Rgba> px;
  px.reserve(static_cast<size_t>(kW) * kH);
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW; ++x)
      px.push_back({static_cast<std::uint8_t>(y & 255), static_cast<std::uint8_t>(y >> 8),
                    static_cast<std::uint8_t>(x & 255),
                    static_cast<std::uint8_t>(x == kW - 1 ? 0 : 255)});
  }
  const std::string file = Write("big.png", EncodePng(kW, kH, px));
  struct Case {
    const char* what;
    int framesBefore;  // presented between loading and drawing
    int cell;
    bool mirrored;
    bool drawingOff = false;  // during those frames
  };
  const Case cases[] = {
      {"drawn in the first frame", 0, 3, false},
      {"drawn after one band", 1, 3, false},
      {"drawn after one band, mirrored", 1, 2, true},
      {"drawn once every band is in", 40, 1, false},
      {"mirrored, once every band is in", 40, 3, true},
      {"drawn after frames with drawing switched off", 40, 2, false, true},
  };
  for (const Case& c : cases) {
    plat::Shutdown();
    plat::InitOptions opts;
    opts.headless = true;
    ASSERT_TRUE(plat::Init(opts));
    int plain[4], mirrored[4];
    ASSERT_TRUE(plat::LoadDivPicture(file, 4, 1, 4, kW, kCellH, plain, false));
    ASSERT_TRUE(plat::LoadDivPicture(file, 4, 1, 4, kW, kCellH, mirrored, true));
    plat::SetDrawing(!c.drawingOff);
    for (int i = 0; i < c.framesBefore; ++i) plat::Present();
    plat::SetDrawing(true);
    plat::DrawPicture(0, 0, (c.mirrored ? mirrored : plain)[c.cell], false);
    const Picture p = Shot();
    int wrong = 0;
    for (int y = 0; y < 384; y += 7) {
      for (int x = 0; x < 512; x += 5) {
        const int sy = c.cell * kCellH + y, sx = c.mirrored ? kW - 1 - x : x;
        wrong += p.At(x, y) != plat::MakeColour(sy & 255, sy >> 8, sx & 255);
      }
    }
    EXPECT_EQ(wrong, 0) << c.what;
  }
}

TEST_F(PlatformSdl, SheetsDecodedWhenFirstDrawnShowWhatLoadsDecodedAtOnceShow) {
  // The browser's way: a load reads only the header; the sheet is cut when a
  // cell of it is drawn (at once) or after a presented frame (one file a frame).
  // The desktop's: the same, with workers decoding the queued files ahead, whose
  // results the cuts take. Whatever the order of loads and draws, every frame
  // must match the usual way.
  const std::string sheet = Sheet();
  std::vector<Rgba> px;
  for (int i = 0; i < 6 * 3; ++i) px.push_back(i % 3 == 0 ? kClear : i % 2 ? kBlue : kWhite);
  const std::string other = Write("other.png", EncodePng(6, 3, px));
  const auto run = [&](bool late, bool ahead) {
    plat::Shutdown();
    plat::InitOptions opts;
    opts.headless = true;
    opts.decodeSheetsWhenDrawn = late;
    EXPECT_TRUE(plat::Init(opts));
    if (ahead) plat::PrefetchPictures({other, sheet});
    int mirroredSmall[4], plain[4], whole = -1, again[4], third[3], wide = -1;
    EXPECT_TRUE(plat::LoadDivPicture(sheet, 4, 2, 2, 4, 2, mirroredSmall, true));
    EXPECT_TRUE(plat::LoadDivPicture(other, 3, 3, 1, 2, 3, third, false));
    EXPECT_TRUE(plat::LoadDivPicture(sheet, 4, 2, 2, 4, 2, plain, false));
    EXPECT_TRUE(plat::LoadDivPicture(sheet, 1, 1, 1, 8, 4, &whole, true));
    EXPECT_TRUE(plat::LoadDivPicture(other, 1, 1, 1, 6, 3, &wide, true));
    EXPECT_TRUE(plat::LoadDivPicture(sheet, 4, 2, 2, 4, 2, again, true));
    std::vector<std::vector<plat::Colour>> frames;
    for (int frame = 0; frame < 5; ++frame) {
      plat::ClearScreen();
      // The first frames draw one table (its file cut at once); the rest come
      // later, when the frames between have cut the other file already.
      plat::DrawPicture(0, 0, again[frame % 4], true);
      if (frame >= 3) {
        plat::DrawRotaPicture(40, 40, 3.0f, 0.5f, third[frame % 3], true);
        for (int i = 0; i < 4; ++i) {
          plat::DrawPicture(static_cast<float>(60 + i * 10), 0, plain[i], false);
          plat::DrawPicture(static_cast<float>(60 + i * 10), 10, mirroredSmall[i], true);
        }
        plat::DrawPicture(120, 0, whole, true);
        plat::DrawRotaPicture(150, 40, 4.0f, 0.0f, wide, true);
      }
      const Picture p = Shot();
      std::vector<plat::Colour> colours;
      for (int y = 0; y < 80; ++y) {
        for (int x = 0; x < 180; ++x) colours.push_back(p.At(x, y));
      }
      frames.push_back(std::move(colours));
    }
    return frames;
  };
  const auto usual = run(false, false);
  for (bool ahead : {false, true}) {
    const auto late = run(true, ahead);
    ASSERT_EQ(usual.size(), late.size());
    for (size_t f = 0; f < usual.size(); ++f)
      EXPECT_TRUE(usual[f] == late[f]) << "frame " << f << (ahead ? ", decoded ahead" : "");
  }
  EXPECT_EQ(usual[4][60], kRedC);  // the scene drew something
}

TEST_F(PlatformSdl, BrokenPicturesDecodedWhenFirstDrawnDrawNothing) {
  // Without decoding, a load refuses what its header shows to be wrong; a file
  // that breaks further in gives handles whose cells draw nothing.
  plat::Shutdown();
  plat::InitOptions opts;
  opts.headless = true;
  opts.decodeSheetsWhenDrawn = true;
  ASSERT_TRUE(plat::Init(opts));
  const std::string good = EncodePng(8, 4, std::vector<Rgba>(32, kRed));
  std::string corrupt = good;
  for (size_t i = 40; i < corrupt.size() - 12; ++i)
    corrupt[i] = static_cast<char>(corrupt[i] ^ 0x5A);
  struct Case {
    const char* what;
    std::string bytes;
    bool loads;
  };
  const Case cases[] = {
      {"empty", "", false},
      {"not a PNG", "GIF89a and then some bytes that are not a picture at all", false},
      {"too small for the cells", EncodePng(4, 4, std::vector<Rgba>(16, kRed)), false},
      {"header only", good.substr(0, 33), true},
      {"truncated", good.substr(0, good.size() / 2), true},
      {"corrupt data", corrupt, true},
      {"header claiming 32767 x 32767", Claiming(good, 32767, 32767), true},
  };
  int n = 0;
  for (const Case& c : cases) {
    int handles[4] = {7, 7, 7, 7};
    const std::string path = Write("bad" + std::to_string(n++) + ".png", c.bytes);
    EXPECT_EQ(plat::LoadDivPicture(path, 4, 2, 2, 4, 2, handles, false), c.loads) << c.what;
    for (int h : handles) {
      if (c.loads) {
        EXPECT_GE(h, 0) << c.what;
      } else {
        EXPECT_EQ(h, -1) << c.what;
      }
      plat::DrawPicture(0, 0, h, false);
      plat::DrawRotaPicture(10, 10, 2.0f, 1.0f, h, true);
    }
  }
  int missing[4];
  EXPECT_FALSE(plat::LoadDivPicture((dir_ / "missing.png").string(), 4, 2, 2, 4, 2, missing, true));
  const Picture p = Shot();
  EXPECT_EQ(p.At(0, 0), kBlack);
  EXPECT_EQ(p.At(10, 10), kBlack);
}

TEST_F(PlatformSdl, PrefetchedFilesLoadAsTheyWouldWithout) {
  const std::string sheet = Sheet();
  const std::string broken = Write("broken.png", "not a picture");
  const std::string missing = (dir_ / "missing.png").string();
  const std::string unused = Write("unused.png", EncodePng(2, 2, std::vector<Rgba>(4, kRed)));
  plat::PrefetchPictures({sheet, broken, missing, unused, sheet});
  int fetched[4], direct[4], bad[4], none[4];
  ASSERT_TRUE(plat::LoadDivPicture(sheet, 4, 2, 2, 4, 2, fetched, true));
  ASSERT_TRUE(plat::LoadDivPicture(sheet, 4, 2, 2, 4, 2, direct, true));
  EXPECT_FALSE(plat::LoadDivPicture(broken, 4, 2, 2, 4, 2, bad, false));
  EXPECT_FALSE(plat::LoadDivPicture(missing, 4, 2, 2, 4, 2, none, false));
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(bad[i], -1);
    EXPECT_EQ(none[i], -1);
    plat::DrawPicture(static_cast<float>(i * 10), 0, fetched[i], true);
    plat::DrawPicture(static_cast<float>(i * 10), 10, direct[i], true);
  }
  const Picture p = Shot();
  for (int x = 0; x < 40; ++x) {
    for (int y = 0; y < 2; ++y) EXPECT_EQ(p.At(x, y), p.At(x, y + 10)) << x << "," << y;
  }
  // `unused` is never loaded: TearDown's Shutdown must still end cleanly.
}

TEST_F(PlatformSdl, TransparencyAndBlendModes) {
  int cells[4];
  ASSERT_TRUE(plat::LoadDivPicture(Sheet(), 4, 2, 2, 4, 2, cells, false));
  plat::FillBox(0, 0, 100, 100, kBlueC);
  plat::DrawPicture(0, 0, cells[3], true);  // right half fully transparent
  plat::SetBlendMode(plat::Blend::Alpha, 128);
  plat::DrawPicture(10, 0, cells[0], true);
  plat::SetBlendMode(plat::Blend::Alpha, 0);
  plat::DrawPicture(20, 0, cells[0], true);
  plat::SetBlendMode(plat::Blend::None, 0);
  plat::DrawPicture(30, 0, cells[0], true);
  const Picture p = Shot();
  EXPECT_EQ(p.At(0, 0), kWhiteC);
  EXPECT_EQ(p.At(3, 0), kBlueC) << "transparent pixels keep what lies below";
  const plat::Colour half = p.At(10, 0);  // red at half strength over blue
  EXPECT_NEAR(static_cast<int>(half >> 16), 128, 2);
  EXPECT_EQ((half >> 8) & 255, 0u);
  EXPECT_NEAR(static_cast<int>(half & 255), 127, 2);
  EXPECT_EQ(p.At(20, 0), kBlueC) << "alpha 0 draws nothing";
  EXPECT_EQ(p.At(30, 0), kRedC) << "None draws at full strength whatever its parameter";
}

TEST_F(PlatformSdl, BoxesExcludeTheirFarEdgesAndHonourTheBlendParameter) {
  plat::FillBox(10, 20, 14, 22, kWhiteC);
  plat::FillBox(30, 30, 30, 40, kWhiteC);  // empty
  plat::FillBox(50, 50, 60, 60, kRedC);
  plat::SetBlendMode(plat::Blend::Alpha, 64);
  plat::FillBox(50, 50, 60, 60, kBlueC);
  const Picture p = Shot();
  EXPECT_EQ(p.At(10, 20), kWhiteC);
  EXPECT_EQ(p.At(13, 21), kWhiteC);
  EXPECT_EQ(p.At(14, 21), kBlack);
  EXPECT_EQ(p.At(13, 22), kBlack);
  EXPECT_EQ(p.At(30, 30), kBlack);
  const plat::Colour mixed = p.At(55, 55);
  EXPECT_NEAR(static_cast<int>(mixed >> 16), 191, 2);
  EXPECT_NEAR(static_cast<int>(mixed & 255), 64, 2);
}

// A clip box keeps draws inside it, an empty one keeps them all out, and
// clearing it lets them reach the whole target again.
TEST_F(PlatformSdl, ClipBoxesCutDrawsUntilCleared) {
  plat::SetClipBox(20, 10, 40, 30);
  plat::FillBox(0, 0, 100, 100, kWhiteC);
  plat::SetClipBox(60, 60, 60, 80);  // empty
  plat::FillBox(50, 50, 100, 100, kRedC);
  plat::ClearClipBox();
  plat::FillBox(200, 200, 210, 210, kBlueC);
  const Picture p = Shot();
  EXPECT_EQ(p.At(20, 10), kWhiteC);
  EXPECT_EQ(p.At(39, 29), kWhiteC);
  EXPECT_EQ(p.At(19, 10), kBlack);
  EXPECT_EQ(p.At(40, 29), kBlack);
  EXPECT_EQ(p.At(39, 30), kBlack);
  EXPECT_EQ(p.At(60, 60), kBlack);
  EXPECT_EQ(p.At(99, 99), kBlack);
  EXPECT_EQ(p.At(205, 205), kBlueC);
}

TEST_F(PlatformSdl, RotatedDrawsAreCentredScaledAndTurnClockwise) {
  // One 4 x 2 cell: left half red, right half green.
  std::vector<Rgba> px;
  for (int i = 0; i < 8; ++i) px.push_back(i % 4 < 2 ? kRed : kGreen);
  int cell = -1;
  ASSERT_TRUE(
      plat::LoadDivPicture(Write("c.png", EncodePng(4, 2, px)), 1, 1, 1, 4, 2, &cell, false));
  plat::DrawRotaPicture(100, 100, 4.0f, 0.0f, cell, true);  // 16 x 8 centred on (100, 100)
  plat::DrawRotaPicture(200, 100, 4.0f, 3.14159265f / 2, cell, true);  // quarter turn clockwise
  const Picture p = Shot();
  EXPECT_EQ(p.At(92, 96), kRedC);
  EXPECT_EQ(p.At(107, 103), kGreenC);
  EXPECT_EQ(p.At(91, 100), kBlack);
  EXPECT_EQ(p.At(108, 100), kBlack);
  EXPECT_EQ(p.At(100, 95), kBlack);
  // After a clockwise quarter turn the left (red) half points up.
  EXPECT_EQ(p.At(200, 94), kRedC);
  EXPECT_EQ(p.At(200, 106), kGreenC);
  EXPECT_EQ(p.At(195, 100), kBlack);
}

// SDL's own draws of the same pixels on a target of its own, made the way the
// layer made every draw before its shortcuts.
class Reference {
 public:
  Reference(const std::vector<Rgba>& px, int w, int h) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 512, 384, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
    SDL_UpdateTexture(texture_, nullptr, px.data(), w * 4);
  }
  ~Reference() {
    SDL_DestroyTexture(texture_);
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }
  void Fill(plat::Colour c) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, c >> 16, (c >> 8) & 255, c & 255, 255);
    SDL_RenderClear(renderer_);
  }
  void Draw(const SDL_Rect& cell, const SDL_FRect& dst, double degrees, int alpha, bool smooth) {
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(texture_, static_cast<Uint8>(alpha));
    SDL_SetTextureScaleMode(texture_, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    SDL_RenderCopyExF(renderer_, texture_, &cell, &dst, degrees, nullptr, SDL_FLIP_NONE);
  }
  plat::Colour At(int x, int y) const {
    Uint32 p;
    std::memcpy(
        &p, static_cast<const unsigned char*>(surface_->pixels) + y * surface_->pitch + x * 4, 4);
    return p & 0xFFFFFF;
  }

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
};

// The layer copies opaque cells at full strength, blends only the visible part
// of a cell, keeps smoothly stretched cells and skips turned draws that miss
// the target: none of it may change a pixel of what SDL draws on its own.
TEST_F(PlatformSdl, TheSoftwareShortcutsLeaveThePixelsOfSdlsOwnDraws) {
  // Cell 0: clear margins, soft edges, an opaque core. Cell 1: opaque.
  constexpr int kW = 24, kH = 20;
  std::vector<Rgba> px;
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < 2 * kW; ++x) {
      const int cx = x % kW, edge = std::min({cx - 5, kW - 3 - cx, y - 4, kH - 2 - y});
      const auto a = static_cast<std::uint8_t>(x >= kW    ? 255
                                               : edge < 0 ? 0
                                               : edge < 3 ? 70 * edge + 40
                                                          : 255);
      px.push_back({static_cast<std::uint8_t>(x * 5), static_cast<std::uint8_t>(y * 12),
                    static_cast<std::uint8_t>(200 - x), a});
    }
  }
  int cells[2];
  ASSERT_TRUE(plat::LoadDivPicture(Write("s.png", EncodePng(2 * kW, kH, px)), 2, 2, 1, kW, kH,
                                   cells, false));
  Reference ref(px, 2 * kW, kH);
  struct Case {
    int cell;
    bool rota;
    float x, y, scale, angle;
    int alpha;
    bool smooth;
  };
  const Case cases[] = {
      {0, false, -3.5f, 5.25f, 1, 0, 255, false},    // cut by the left edge at a fraction
      {0, false, 500.75f, -7.5f, 1, 0, 255, false},  // by the top and right edges
      {0, true, 100.5f, 100, 1, 0, 128, false},      // faded
      {1, false, 200.5f, 50, 1, 0, 255, false},      // opaque at full strength
      {1, true, 210, 60.5f, 1, 0, 90, false},        // opaque, faded
      {0, true, 300, 200, 0.75f, 0, 255, true},      // stretched, inside
      {0, true, 505, 380, 1.5f, 0, 255, true},       // stretched, over the corner
      {0, true, 310, 210, 0.75f, 0, 100, true},      // the kept stretch, faded
      {1, true, 150, 300, 1.25f, 0, 255, true},      // opaque, stretched
      {0, true, 40, 300, 2, 0.5f, 255, false},       // turned
      {0, true, -14, 250, 2, 0.8f, 255, false},      // turned, reaching in from off the target
      {0, true, -60, 250, 2, 0.8f, 255, false},      // turned, wholly off
  };
  constexpr plat::Colour kFill = 0x336699;
  plat::FillBox(0, 0, 512, 384, kFill);
  ref.Fill(kFill);
  for (const Case& c : cases) {
    plat::SetBlendMode(plat::Blend::Alpha, c.alpha);
    plat::SetScaleFilter(c.smooth ? plat::Filter::Smooth : plat::Filter::Nearest);
    const float w = kW * c.scale, h = kH * c.scale;
    const SDL_Rect cell{c.cell * kW, 0, kW, kH};
    if (c.rota) {
      plat::DrawRotaPicture(c.x, c.y, c.scale, c.angle, cells[c.cell], true);
      ref.Draw(cell, {c.x - w / 2, c.y - h / 2, w, h}, c.angle * 180.0 / 3.14159265358979323846,
               c.alpha, c.smooth);
    } else {
      plat::DrawPicture(c.x, c.y, cells[c.cell], true);
      ref.Draw(cell, {c.x, c.y, w, h}, 0.0, c.alpha, c.smooth);
    }
  }
  plat::SetBlendMode(plat::Blend::None, 0);
  plat::SetScaleFilter(plat::Filter::Nearest);
  const Picture p = Shot();
  int differ = 0, drawn = 0;
  for (int y = 0; y < 384; ++y) {
    for (int x = 0; x < 512; ++x) {
      differ += p.At(x, y) != ref.At(x, y);
      drawn += p.At(x, y) != kFill;
    }
  }
  EXPECT_EQ(differ, 0);
  EXPECT_GT(drawn, 3000);
  EXPECT_NE(p.At(1, 250), kFill) << "the turned draw reaching in from off the target";
}

TEST_F(PlatformSdl, DrawingSwitchedOffLeavesThePictureAsItWas) {
  int cells[4];
  ASSERT_TRUE(plat::LoadDivPicture(Sheet(), 4, 2, 2, 4, 2, cells, false));
  plat::FillBox(0, 0, 50, 50, kBlueC);
  plat::SetDrawing(false);
  EXPECT_TRUE(plat::ClearScreen());
  plat::FillBox(0, 0, 50, 50, kRedC);
  plat::DrawPicture(0, 0, cells[0], true);
  plat::DrawRotaPicture(10, 10, 2.0f, 1.0f, cells[0], true);
  plat::DrawString(0, 0, "abc", kWhiteC);
  plat::Present();
  plat::SetDrawing(true);
  const Picture before = Shot();
  for (int y = 0; y < 50; y += 7) {
    for (int x = 0; x < 50; x += 7) EXPECT_EQ(before.At(x, y), kBlueC) << x << "," << y;
  }
  plat::DrawPicture(0, 0, cells[0], true);
  EXPECT_EQ(Shot().At(0, 0), kRedC);
}

TEST_F(PlatformSdl, ScriptedInputIsWhatTheGameReads) {
  unsigned char keys[256] = {};
  keys[44] = 1;
  keys[200] = 1;
  plat::SetScriptedInput(keys, 0x81, 300, 200, 1);
  unsigned char read[256];
  plat::GetKeyState(read);
  EXPECT_EQ(std::memcmp(keys, read, 256), 0);
  EXPECT_EQ(plat::GetPadState(), 0x81);
  int x = 0, y = 0;
  plat::GetMousePos(&x, &y);
  EXPECT_EQ(x, 300);
  EXPECT_EQ(y, 200);
  EXPECT_EQ(plat::GetMouseButtons(), 1);
  EXPECT_FALSE(plat::PumpMessages());
}

TEST_F(PlatformSdl, SilentSoundsAreJournalledAndTrackTheirPlayState) {
  const std::string wav = Write("a.wav", std::string("RIFF\x24\0\0\0WAVE", 12));
  EXPECT_EQ(plat::LoadSound((dir_ / "missing.wav").string()), -1);
  const int a = plat::LoadSound(wav);
  const int b = plat::LoadSound(wav);
  ASSERT_GE(a, 0);
  ASSERT_NE(a, b);
  plat::SetSoundVolume(a, 200);
  EXPECT_FALSE(plat::IsSoundPlaying(a));
  plat::PlaySound(a, plat::Play::Loop, true);
  plat::PlaySound(-1, plat::Play::Once, true);
  plat::PlaySound(b, plat::Play::Once, true);
  plat::PlaySound(a, plat::Play::Once, true);
  EXPECT_TRUE(plat::IsSoundPlaying(a));
  plat::StopSound(a);
  EXPECT_FALSE(plat::IsSoundPlaying(a));
  plat::PlaySound(a, plat::Play::Loop, false);
  EXPECT_TRUE(plat::IsSoundPlaying(a));
  EXPECT_EQ(plat::TakeJournal().soundsStarted, (std::vector<int>{a, b, a, a}));
}

TEST_F(PlatformSdl, LogLinesGoToTheJournalAsPrinted) {
  plat::LogPrint("read errer\n");
  plat::LogPrint("\x83\x74\x83\x40\x83\x43\x83\x8b");  // CP932 text
  const plat::Journal j = plat::TakeJournal();
  EXPECT_EQ(j.logLines,
            (std::vector<std::string>{"read errer\n", "\x83\x74\x83\x40\x83\x43\x83\x8b"}));
  // The log is drawn over the picture, top-left.
  const Picture p = Shot();
  int lit = 0;
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 80; ++x) lit += p.At(x, y) != kBlack;
  }
  EXPECT_GT(lit, 20);
}

}  // namespace
