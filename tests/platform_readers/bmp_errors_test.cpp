// The picture reader on files that are not pictures: each fault gives the one error the
// game shows for it (the file is cut short, or it is not a valid picture), and loading
// by name fails with the file-open error when there is no file to read.

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <climits>
#include <cstdio>
#include <functional>

#include "platform/bmp_reader.h"
#include "platform/errors.h"
#include "tests/platform_readers/bmp_test_support.h"

namespace readers_test {
namespace {

enum class Outcome { kDecoded, kReadError, kInvalidGraphic, kOtherError };

std::ostream& operator<<(std::ostream& out, Outcome o) {
  switch (o) {
    case Outcome::kDecoded:
      return out << "decoded";
    case Outcome::kReadError:
      return out << "EReadError";
    case Outcome::kInvalidGraphic:
      return out << "EInvalidGraphic";
    case Outcome::kOtherError:
      return out << "another error";
  }
  return out;
}

Outcome DecodeOutcome(const Bytes& bytes) {
  try {
    plat::DecodeBmp(bytes.data(), bytes.size());
    return Outcome::kDecoded;
  } catch (const plat::EReadError&) {
    return Outcome::kReadError;
  } catch (const plat::EInvalidGraphic&) {
    return Outcome::kInvalidGraphic;
  } catch (...) {
    return Outcome::kOtherError;
  }
}

using Edit = std::function<void(Bytes&)>;

Edit CutTo(std::size_t size) {
  return [size](Bytes& b) { b.resize(size); };
}
Edit CutBy(std::size_t count) {
  return [count](Bytes& b) { b.resize(b.size() - count); };
}
Edit Set16(std::size_t at, std::uint16_t value) {
  return [=](Bytes& b) { PutU16(b, at, value); };
}
Edit Set32(std::size_t at, std::uint32_t value) {
  return [=](Bytes& b) { PutU32(b, at, value); };
}
Edit Both(Edit first, Edit second) {
  return [=](Bytes& b) {
    first(b);
    second(b);
  };
}

// Fields of a file with an info header (and later ones).
constexpr std::size_t kHeaderSize = 14, kWidth = 18, kHeight = 22, kPlanes = 26, kBpp = 28,
                      kCompression = 30;
// Fields of a core header.
constexpr std::size_t kCoreBpp = 24;

struct Fault {
  const char* what;
  const char* fixture;  // nullptr: `edit` builds the file from nothing
  Edit edit;
  Outcome expected;
};

Bytes Built(const BmpFields& fields) {
  return BuildBmp(fields);
}

const Fault kFaults[] = {
    // The data ends too soon.
    {"empty file", "info_24.bmp", CutTo(0), Outcome::kReadError},
    {"one byte", "info_24.bmp", CutTo(1), Outcome::kReadError},
    {"file header cut", "info_24.bmp", CutTo(13), Outcome::kReadError},
    {"short file with a wrong signature", nullptr,
     [](Bytes& b) {
       b = {'X', 'X', 0, 0, 0};
     },
     Outcome::kReadError},
    {"nothing after the file header", "info_24.bmp", CutTo(14), Outcome::kReadError},
    {"header size cut", "info_24.bmp", CutTo(16), Outcome::kReadError},
    {"info header cut", "info_24.bmp", CutTo(40), Outcome::kReadError},
    {"core header cut", "core_24.bmp", CutTo(20), Outcome::kReadError},
    {"V5 header cut", "v5_24.bmp", CutTo(100), Outcome::kReadError},
    {"masks after the info header missing", nullptr,
     [](Bytes& b) { b = Built({.width = 1, .height = 1, .bpp = 16, .compression = 3}); },
     Outcome::kReadError},
    {"palette cut", "info_8.bmp", CutTo(54 + 4 * 100), Outcome::kReadError},
    {"core palette cut", "core_8.bmp", CutTo(26 + 3 * 100), Outcome::kReadError},
    {"no pixels", "info_24.bmp", CutTo(54), Outcome::kReadError},
    {"pixels cut mid row", "info_24.bmp", CutTo(54 + 10), Outcome::kReadError},
    {"last row's padding cut", "info_24.bmp", CutBy(1), Outcome::kReadError},
    {"1-bit pixels cut", "info_1.bmp", CutBy(4), Outcome::kReadError},
    {"16-bit pixels cut", "v5_16_565.bmp", CutBy(2), Outcome::kReadError},
    {"32-bit pixels cut", "v5_32_8888.bmp", CutBy(4), Outcome::kReadError},
    {"pixel offset too close to the end", nullptr,
     [](Bytes& b) {
       b = Built({.width = 1, .height = 1, .pixels = {1, 2, 3, 4}, .off_bits = 56});
     },
     Outcome::kReadError},
    {"size within limits, pixels missing", "info_24.bmp",
     Both(Set32(kWidth, 4096), Set32(kHeight, 4096)), Outcome::kReadError},
    {"RLE8 without end of bitmap after the last row", "info_rle8.bmp", CutBy(2),
     Outcome::kReadError},
    {"RLE8 cut in a run", "info_rle8.bmp", CutBy(5), Outcome::kReadError},
    {"RLE4 cut in an absolute run", "info_rle4.bmp", CutTo(86 + 4), Outcome::kReadError},
    {"RLE delta cut", nullptr,
     [](Bytes& b) {
       b = Built({.width = 2, .height = 2, .bpp = 8, .compression = 1, .pixels = {0, 2, 1}});
     },
     Outcome::kReadError},
    {"RLE with no data", "info_rle8_delta.bmp", CutTo(70), Outcome::kReadError},
    // One pixel takes at most 4 + 2 + 2 bytes of run-length data: runs beyond them
    // (clipped, so changing nothing) are not read, and the end mark is then missing.
    {"RLE8 longer than its picture can need", nullptr,
     [](Bytes& b) {
       b = Built({.width = 1,
                  .height = 1,
                  .bpp = 8,
                  .compression = 1,
                  .pixels = {1, 5, 1, 5, 1, 5, 1, 5, 0, 1}});
     },
     Outcome::kReadError},

    // The signature or the header is not valid.
    {"signature BA", "info_24.bmp", Set16(0, 'B' | 'A' << 8), Outcome::kInvalidGraphic},
    {"signature in lower case", "info_24.bmp", Set16(0, 'b' | 'm' << 8), Outcome::kInvalidGraphic},
    {"header size 0", "info_24.bmp", Set32(kHeaderSize, 0), Outcome::kInvalidGraphic},
    {"header size 41", "info_24.bmp", Set32(kHeaderSize, 41), Outcome::kInvalidGraphic},
    {"header size 64", "v5_24.bmp", Set32(kHeaderSize, 64), Outcome::kInvalidGraphic},
    {"header size 125", "v5_24.bmp", Set32(kHeaderSize, 125), Outcome::kInvalidGraphic},
    {"header size 2^32-1", "info_24.bmp", Set32(kHeaderSize, 0xFFFFFFFF), Outcome::kInvalidGraphic},
    {"width 0", "info_24.bmp", Set32(kWidth, 0), Outcome::kInvalidGraphic},
    {"negative width", "info_24.bmp", Set32(kWidth, static_cast<std::uint32_t>(-7)),
     Outcome::kInvalidGraphic},
    {"height 0", "info_24.bmp", Set32(kHeight, 0), Outcome::kInvalidGraphic},
    {"core width 0", "core_24.bmp", Set16(18, 0), Outcome::kInvalidGraphic},
    {"planes 0", "info_24.bmp", Set16(kPlanes, 0), Outcome::kInvalidGraphic},
    {"planes 2", "info_24.bmp", Set16(kPlanes, 2), Outcome::kInvalidGraphic},
    {"0 bits", "info_24.bmp", Set16(kBpp, 0), Outcome::kInvalidGraphic},
    {"2 bits", "info_24.bmp", Set16(kBpp, 2), Outcome::kInvalidGraphic},
    {"15 bits", "info_24.bmp", Set16(kBpp, 15), Outcome::kInvalidGraphic},
    {"64 bits", "info_24.bmp", Set16(kBpp, 64), Outcome::kInvalidGraphic},
    {"16 bits with a core header", "core_24.bmp", Set16(kCoreBpp, 16), Outcome::kInvalidGraphic},
    {"JPEG inside", "info_24.bmp", Set32(kCompression, 4), Outcome::kInvalidGraphic},
    {"PNG inside", "info_24.bmp", Set32(kCompression, 5), Outcome::kInvalidGraphic},
    {"compression 6", "v5_32_8888.bmp", Set32(kCompression, 6), Outcome::kInvalidGraphic},
    {"RLE8 at 4 bits", "info_4.bmp", Set32(kCompression, 1), Outcome::kInvalidGraphic},
    {"RLE4 at 8 bits", "info_8.bmp", Set32(kCompression, 2), Outcome::kInvalidGraphic},
    {"RLE8 at 24 bits", "info_24.bmp", Set32(kCompression, 1), Outcome::kInvalidGraphic},
    {"bit fields at 24 bits", "info_24.bmp", Set32(kCompression, 3), Outcome::kInvalidGraphic},
    {"bit fields at 8 bits", "info_8.bmp", Set32(kCompression, 3), Outcome::kInvalidGraphic},
    {"top-down RLE8", "info_rle8.bmp", Set32(kHeight, static_cast<std::uint32_t>(-5)),
     Outcome::kInvalidGraphic},
    {"top-down RLE4", "info_rle4.bmp", Set32(kHeight, static_cast<std::uint32_t>(-5)),
     Outcome::kInvalidGraphic},
    {"100000 x 100000", "info_24.bmp", Both(Set32(kWidth, 100000), Set32(kHeight, 100000)),
     Outcome::kInvalidGraphic},
    {"one pixel more than 2^24", "info_24.bmp", Both(Set32(kWidth, 4096), Set32(kHeight, 4097)),
     Outcome::kInvalidGraphic},
    // A kilobyte that claims 16384 x 16384 in run-length data ending at once: refused
    // before a gigabyte of bitmap is allocated and filled.
    {"RLE8 of 16384 x 16384 ending at once", nullptr,
     [](Bytes& b) {
       b = Built({.width = 16384,
                  .height = 16384,
                  .bpp = 8,
                  .compression = 1,
                  .palette = std::vector<plat::Pixel>(256, 0x123456),
                  .pixels = {0, 1}});
     },
     Outcome::kInvalidGraphic},
    {"RLE8 of 4096 x 4097 ending at once", nullptr,
     [](Bytes& b) {
       b = Built({.width = 4096, .height = 4097, .bpp = 8, .compression = 1, .pixels = {0, 1}});
     },
     Outcome::kInvalidGraphic},
    {"widest row", "info_24.bmp", Both(Set32(kWidth, INT_MAX), Set32(kHeight, 1)),
     Outcome::kInvalidGraphic},
    {"most negative height", "info_24.bmp", Set32(kHeight, 0x80000000), Outcome::kInvalidGraphic},
    {"RLE8 as large as can be", "info_rle8.bmp",
     Both(Set32(kWidth, INT_MAX), Set32(kHeight, INT_MAX)), Outcome::kInvalidGraphic},
};

class BmpFault : public testing::TestWithParam<Fault> {};

TEST_P(BmpFault, GivesItsOneError) {
  const Fault& fault = GetParam();
  Bytes bytes = fault.fixture ? Fixture(fault.fixture) : Bytes{};
  fault.edit(bytes);
  EXPECT_EQ(DecodeOutcome(bytes), fault.expected) << fault.what;
}

INSTANTIATE_TEST_SUITE_P(Table, BmpFault, testing::ValuesIn(kFaults),
                         [](const testing::TestParamInfo<Fault>& info) {
                           std::string name;
                           for (char c : std::string(info.param.what)) {
                             name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           }
                           return name;
                         });

TEST(BmpTruncation, EveryCutOfEveryFixtureIsAReadError) {
  // Whatever the encoding, a file that stops before its picture does is cut short; the
  // only exception is a cut inside the file header's signature, which never comes
  // under 14 bytes.
  for (const char* file : {"core_1.bmp", "core_8.bmp", "core_24.bmp", "info_1.bmp", "info_4.bmp",
                           "info_32.bmp", "info_rle4.bmp", "info_rle8.bmp", "info_rle8_delta.bmp",
                           "v4_24.bmp", "v5_16_565.bmp", "v5_32_8888.bmp", "v5_rle8.bmp"}) {
    const Bytes whole = Fixture(file);
    for (std::size_t size = 0; size < whole.size(); ++size) {
      const Bytes cut(whole.begin(), whole.begin() + size);
      ASSERT_EQ(DecodeOutcome(cut), Outcome::kReadError) << file << " cut to " << size;
    }
  }
}

TEST(BmpLoadFile, ReadsAFileAndNamesTheOneItCannotOpen) {
  EXPECT_EQ(Letters(plat::LoadBmpFile(FixturePath("info_24.bmp"), "info_24.bmp")), kPicture);

  const std::string missing = testing::TempDir() + "/no_such_picture.bmp";
  try {
    plat::LoadBmpFile(missing, "slot20.bmp");
    FAIL() << "a missing file loaded";
  } catch (const plat::EFOpenError& e) {
    EXPECT_STREQ(e.what(), "ﾌｧｲﾙ slot20.bmp は開けません");
  }
  EXPECT_THROW(plat::LoadBmpFile(testing::TempDir(), "slot20.bmp"), plat::EFOpenError);
  EXPECT_THROW(plat::LoadBmpFile("/dev/null", "slot20.bmp"), plat::EFOpenError);
  // A named pipe is no picture, and opening it must not wait for a writer.
  const std::string pipe = testing::TempDir() + "/pipe.bmp";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
  EXPECT_THROW(plat::LoadBmpFile(pipe, "slot20.bmp"), plat::EFOpenError);
  std::remove(pipe.c_str());
}

// The largest peak of the process's resident memory so far, in MB.
long PeakResidentMb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024;
}

// What a picture claims costs no more than the picture itself: the file's headers are
// checked before the rest is read, and no more is read than they describe. (The old
// reader read a gigabyte of a sparse file before it looked at the signature, and
// allocated and filled a gigabyte for the kilobyte that claims 16384 x 16384.)
TEST(BmpLoadFile, AHugeFileOrAHugeClaimCostsNoMoreThanThePicture) {
  const std::string path = testing::TempDir() + "/slot20_huge.bmp";
  const auto write = [&](const Bytes& bytes, off_t size) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
    ASSERT_EQ(truncate(path.c_str(), size), 0);
  };
  constexpr off_t kGigabyte = off_t{1} << 30;
  const long peak_before = PeakResidentMb();

  write({}, kGigabyte);  // a gigabyte of zeros, no signature
  EXPECT_THROW(plat::LoadBmpFile(path, "slot20.bmp"), plat::EInvalidGraphic);
  const Bytes picture = Fixture("info_24.bmp");
  write(picture, kGigabyte);  // a small picture, and a gigabyte after it
  EXPECT_EQ(Letters(plat::LoadBmpFile(path, "slot20.bmp")), kPicture);
  Bytes claim = BuildBmp({.width = 16384,
                          .height = 16384,
                          .bpp = 8,
                          .compression = 1,
                          .palette = std::vector<plat::Pixel>(256, 0x123456),
                          .pixels = {0, 1}});
  ASSERT_LT(claim.size(), 1200u);
  write(claim, static_cast<off_t>(claim.size()));
  EXPECT_THROW(plat::LoadBmpFile(path, "slot20.bmp"), plat::EInvalidGraphic);

  EXPECT_LT(PeakResidentMb() - peak_before, 100);
  std::remove(path.c_str());
}

TEST(BmpLoadFile, AFileCutShortIsAReadErrorNotAnOpenError) {
  const std::string path = testing::TempDir() + "/cut_short.bmp";
  const Bytes whole = Fixture("info_24.bmp");
  std::FILE* file = std::fopen(path.c_str(), "wb");
  ASSERT_NE(file, nullptr);
  std::fwrite(whole.data(), 1, whole.size() / 2, file);
  std::fclose(file);
  EXPECT_THROW(plat::LoadBmpFile(path, "cut_short.bmp"), plat::EReadError);
  std::remove(path.c_str());
}

TEST(BmpLoadFile, AFileWithoutReadPermissionCannotBeOpened) {
  if (geteuid() == 0) GTEST_SKIP() << "root reads every file";
  const std::string path = testing::TempDir() + "/unreadable.bmp";
  std::FILE* file = std::fopen(path.c_str(), "wb");
  ASSERT_NE(file, nullptr);
  std::fclose(file);
  chmod(path.c_str(), 0);
  EXPECT_THROW(plat::LoadBmpFile(path, "unreadable.bmp"), plat::EFOpenError);
  std::remove(path.c_str());
}

}  // namespace
}  // namespace readers_test
