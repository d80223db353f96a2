#pragma once
// The archive format of the test archivers (tests/archivers): a simple
// container of named members with the times an archiver DLL may report.
// Little-endian: "QARC", u32 member count, then per member: u16 name length,
// the name, u32 declared size (what a listing reports), u16 DOS date, u16 DOS
// time, u32 seconds since 1970 x3 and u64 file time x3 (creation, access,
// write; 0xFFFFFFFF and 0 for none), u32 data length, the data.
#include <cstdint>
#include <string>
#include <vector>

struct TestMember {
  std::string name;
  std::string bytes;
  std::uint32_t declaredSize = kSizeOfBytes;
  std::uint16_t dosDate = (30 << 9) | (3 << 5) | 4;  // 2010/03/04
  std::uint16_t dosTime = (5 << 11) | (6 << 5) | 4;  // 05:06:08
  std::uint32_t seconds[3] = {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF};
  std::uint64_t fileTimes[3] = {};

  static constexpr std::uint32_t kSizeOfBytes = 0xFFFFFFFF;  // declaredSize: bytes.size()
};

std::string TestArchiveBytes(const std::vector<TestMember>& members);
// False for anything that is not a whole, well-formed archive.
bool ReadTestArchive(const std::string& bytes, std::vector<TestMember>& members);
