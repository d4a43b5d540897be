/*
 * Writes small PCM WAV files for the audio tests: a 44-byte header followed by a repeating byte
 * pattern, with sizes worked out from the requested format.
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

// Writes a PCM WAV of silence-free noise so decoders have something real to chew on.
struct WavFormat {
  int frequency = 22050;
  int channels = 1;
  int bitsPerSample = 16;
  float seconds = 0.5f;
};

inline void WriteWav(const std::filesystem::path& path, const WavFormat& format) {
  // A fraction of a frame is dropped. The defaults give 11025 frames of 2 bytes, so 22050 data
  // bytes.
  const uint32_t frames = static_cast<uint32_t>(format.frequency * format.seconds);
  const uint16_t blockAlign = static_cast<uint16_t>(format.channels * format.bitsPerSample / 8);
  const uint32_t dataBytes = frames * blockAlign;
  std::ofstream out(path, std::ios::binary);
  // Copies the value in host byte order, so a valid file needs a little-endian host.
  auto u32 = [&out](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&out](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  // Counts what follows this field: 4 bytes of WAVE tag, 24 of fmt chunk and 8 of data header,
  // then the samples.
  u32(36 + dataBytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);
  u16(static_cast<uint16_t>(format.channels));
  u32(static_cast<uint32_t>(format.frequency));
  u32(static_cast<uint32_t>(format.frequency) * blockAlign);
  u16(blockAlign);
  u16(static_cast<uint16_t>(format.bitsPerSample));
  out.write("data", 4);
  u32(dataBytes);
  for (uint32_t i = 0; i < dataBytes; ++i) out.put(static_cast<char>((i * 37) & 0x7f));
}
