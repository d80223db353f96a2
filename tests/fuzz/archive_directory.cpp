// Data archives as they come from disk. The input is taken both as a whole
// archive and as the plain entry area of a directory (which a fuzzer would
// otherwise rarely reach past the digest check); the bodies of the records
// found there are decoded from the input too.
#include <vector>

#include "engine/DatArchive.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<DatRecord> records;
  if (size >= 4) {
    std::uint32_t headerSize = ReadLe32(data);
    if (headerSize <= size) ReadDatDirectory(std::vector<std::uint8_t>(data, data + headerSize), size, records);
  }
  records.clear();
  ParseDatRecords(data, size, size, records);
  for (const DatRecord& record : records) {
    const DatArchiveEntry& entry = record.entry;
    std::vector<std::uint8_t> stored(data + entry.offset, data + entry.offset + entry.storedSize);
    std::vector<std::uint8_t> plain(entry.raw ? 0 : entry.plainSize);
    DecodeDatBody(entry, stored.data(), plain.data());
  }
  return 0;
}
