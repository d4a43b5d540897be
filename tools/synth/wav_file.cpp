/*
 * Converts between float samples and 16-bit PCM WAV files. Write builds the whole file in memory,
 * saves it under a temporary name and renames it into place. Read loads the whole file, checks the
 * outer header, then walks the chunks, skipping unknown ones, until it has a format and the first
 * data chunk. The byte helpers do no bounds checks, so Read tests sizes before it calls them.
 */
#include "wav_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace synth {

namespace {

constexpr uint16_t kPcmFormat = 1;
constexpr uint16_t kBitsPerSample = 16;

// WAV numbers are little-endian, whatever the host: 0x1234 is stored as 34 12.
void PutU16(std::vector<char>& out, uint16_t value) {
  out.push_back(static_cast<char>(value & 0xffu));
  out.push_back(static_cast<char>(value >> 8));
}

void PutU32(std::vector<char>& out, uint32_t value) {
  PutU16(out, static_cast<uint16_t>(value & 0xffffu));
  PutU16(out, static_cast<uint16_t>(value >> 16));
}

// Copies exactly four characters and leaves out the string's terminator.
void PutTag(std::vector<char>& out, const char* tag) {
  out.insert(out.end(), tag, tag + 4);
}

// Each byte is widened to unsigned before shifting, because a top byte of 0x80 or more shifted by
// 24 would not fit a signed int. The caller must ensure that four bytes exist at this position.
uint32_t GetU32(const std::vector<unsigned char>& data, size_t at) {
  return static_cast<uint32_t>(data[at]) | static_cast<uint32_t>(data[at + 1]) << 8 |
         static_cast<uint32_t>(data[at + 2]) << 16 | static_cast<uint32_t>(data[at + 3]) << 24;
}

uint16_t GetU16(const std::vector<unsigned char>& data, size_t at) {
  return static_cast<uint16_t>(data[at] | data[at + 1] << 8);
}

bool TagIs(const std::vector<unsigned char>& data, size_t at, const char* tag) {
  return std::equal(tag, tag + 4, data.begin() + static_cast<std::ptrdiff_t>(at));
}

}  // namespace

void WavFile::Write(const std::filesystem::path& path, const std::vector<float>& samples,
                    int sampleRate) {
  const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
  std::vector<char> out;
  // The 44 bytes are 12 of RIFF header, 24 of format chunk and 8 of data chunk header.
  out.reserve(44 + dataBytes);
  PutTag(out, "RIFF");
  // The RIFF size leaves out its own tag and size field, hence 44 - 8 = 36. A hundred samples give
  // 200 data bytes, a stored size of 236 and a file of 244 bytes.
  PutU32(out, 36 + dataBytes);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  PutU32(out, 16);
  PutU16(out, kPcmFormat);
  PutU16(out, 1);
  PutU32(out, static_cast<uint32_t>(sampleRate));
  // One channel of two bytes per sample: 22050 Hz gives 44100 bytes per second and a block of 2.
  // Read recomputes both and refuses a mismatch.
  PutU32(out, static_cast<uint32_t>(sampleRate) * 2);
  PutU16(out, 2);
  PutU16(out, kBitsPerSample);
  PutTag(out, "data");
  PutU32(out, dataBytes);
  for (const float sample : samples) {
    // Clamping first keeps loud samples from wrapping round to the opposite sign. Full scale maps
    // to 32767 either way, and since Read divides by 32768, 1.0 comes back as about 0.99997.
    const auto value =
        static_cast<int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
    PutU16(out, static_cast<uint16_t>(value));
  }

  // The temporary file sits beside the target, so the rename stays within one folder.
  std::filesystem::path temporary = path;
  temporary += ".tmp";
  {
    // The enclosing braces close the stream before the rename below.
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
    if (!file) throw std::runtime_error("cannot write " + temporary.string());
  }
  std::filesystem::rename(temporary, path);
}

WavFile WavFile::Read(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot open");
  // The extra parentheses stop this line from being parsed as a function declaration.
  const std::vector<unsigned char> data((std::istreambuf_iterator<char>(file)),
                                        std::istreambuf_iterator<char>());
  if (data.size() < 12 || !TagIs(data, 0, "RIFF") || !TagIs(data, 8, "WAVE")) {
    throw std::runtime_error("not a RIFF/WAVE file");
  }
  // A truncated file or one with extra bytes at the end fails here.
  if (GetU32(data, 4) != data.size() - 8) throw std::runtime_error("RIFF size does not match file");

  WavFile wav;
  bool haveFormat = false;
  size_t at = 12;
  while (at + 8 <= data.size()) {
    const uint32_t size = GetU32(data, at + 4);
    const size_t body = at + 8;
    // Past this point the chunk's body lies wholly inside the buffer, which the reads below rely
    // on.
    if (body + size > data.size()) throw std::runtime_error("chunk runs past the end of the file");
    if (TagIs(data, at, "fmt ")) {
      if (size < 16) throw std::runtime_error("fmt chunk too short");
      const uint16_t format = GetU16(data, body);
      wav.channels = GetU16(data, body + 2);
      wav.sampleRate = static_cast<int>(GetU32(data, body + 4));
      const uint32_t byteRate = GetU32(data, body + 8);
      const uint16_t blockAlign = GetU16(data, body + 12);
      const uint16_t bits = GetU16(data, body + 14);
      if (format != kPcmFormat || bits != kBitsPerSample) {
        throw std::runtime_error("not 16-bit PCM");
      }
      // This also ensures that the frame size used as a divisor for the data chunk is never zero.
      if (wav.channels < 1 || wav.channels > 2) throw std::runtime_error("not mono or stereo");
      if (blockAlign != wav.channels * 2 ||
          byteRate != static_cast<uint32_t>(wav.sampleRate) * blockAlign) {
        throw std::runtime_error("inconsistent byte rate or block alignment");
      }
      haveFormat = true;
    } else if (TagIs(data, at, "data")) {
      if (!haveFormat) throw std::runtime_error("data chunk before fmt chunk");
      // A stereo frame is 4 bytes, so 10 bytes of stereo data are refused.
      if (size % static_cast<uint32_t>(wav.channels * 2) != 0) {
        throw std::runtime_error("data size is not a whole number of frames");
      }
      wav.samples.reserve(size / 2);
      for (size_t i = 0; i < size; i += 2) {
        // The cast to a signed type restores negative values: 0xffff becomes -1, or about
        // -0.00003.
        wav.samples.push_back(static_cast<float>(static_cast<int16_t>(GetU16(data, body + i))) /
                              32768.0f);
      }
      // Chunks after the first data chunk are not looked at. An empty data chunk returns no
      // samples rather than throwing.
      return wav;
    }
    // A 5 byte body moves on by 8 + 5 + 1 = 14 bytes.
    at = body + size + (size & 1u);  // chunks are padded to even sizes
  }
  throw std::runtime_error("no data chunk");
}

}  // namespace synth
