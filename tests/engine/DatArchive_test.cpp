/*
 * Builds Dat archives in temporary base folders, mounts them with MountDatArchive and reads
 * entries back through FileReader. The tests cover its three modes: an entry inflated into memory,
 * a raw entry streamed from the archive, and a loose file read from disk. They also cover path
 * matching, folder listings that join archive and disk names, and how mounts react to damaged
 * headers and entries. Mounting fills gArchiveEntries, keyed by path, and a later mount replaces
 * keys of an earlier one. Reads return 0 when the request was filled, 1 when the end cut it short
 * and 2 when nothing was left.
 */
#include "engine/DatArchive.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>

#include "engine/ArchiveTable.h"
#include "engine/DatArchiveWriter.h"
#include "engine/FileReader.h"
#include "engine/FolderListing.h"
#include "engine/MersenneTwister.h"
#include "tests/support/BaseFolder.h"

namespace {

// Seeded Mersenne Twister bytes: the same seed gives the same bytes, and they do not compress
// enough, so the writer stores them raw.
std::vector<std::uint8_t> Noise(std::size_t count, std::uint32_t seed) {
  MersenneTwister generator(seed);
  std::vector<std::uint8_t> bytes(count);
  for (auto& b : bytes) b = static_cast<std::uint8_t>(generator.Next());
  return bytes;
}

// Repeats one sentence, cut to count bytes; this compresses well, so such entries are stored
// compressed.
std::vector<std::uint8_t> Text(std::size_t count) {
  std::vector<std::uint8_t> bytes;
  while (bytes.size() < count)
    for (char c : std::string("The quick brown fox jumps over the lazy dog. "))
      bytes.push_back(static_cast<std::uint8_t>(c));
  bytes.resize(count);
  return bytes;
}

std::vector<std::uint8_t> ReadAll(FileReader& reader, std::uint32_t chunk) {
  std::vector<std::uint8_t> out;
  std::vector<std::uint8_t> buffer(chunk);
  int result = 0;
  while ((result = reader.Read(buffer.data(), chunk)) != 2) {
    // The position tells how many bytes this read delivered, because a short final read fills only
    // part of the buffer. Result 1 ends the loop after keeping those bytes; result 2 means nothing
    // came.
    std::uint32_t got = reader.Position() - static_cast<std::uint32_t>(out.size());
    out.insert(out.end(), buffer.begin(), buffer.begin() + got);
    if (result == 1) break;
  }
  return out;
}

// A folder holding "Data.dat" with a compressed, a raw and a forced-raw
// entry, and a loose file on disk.
class Archives : public ::testing::Test {
 protected:
  void SetUp() override {
    text_ = Text(5000);
    noise_ = Noise(3000, 1);
    // Text that compresses, noise that does not, text forced raw by the third field, an empty
    // file, and database\other.txt, whose folder starts with the letters of data but is a
    // different folder.
    folder_.Write("Data.dat", BuildDatArchive({{"data\\text.txt", text_},
                                               {"data\\noise.bin", noise_},
                                               {"data\\forced.txt", text_, true},
                                               {"data\\sub\\empty.txt", {}},
                                               {"database\\other.txt", text_}}));
    // A loose file that exists only on disk, under a capitalised folder name.
    folder_.Write("Data\\Loose.txt", text_);
    ASSERT_EQ(MountDatArchive("Data.dat"), 0);
  }

  BaseFolder folder_;
  std::vector<std::uint8_t> text_;
  std::vector<std::uint8_t> noise_;
};

TEST_F(Archives, EveryReaderModeGivesTheFile) {
  struct Case {
    const char* path;
    FileReader::Mode mode;
    const std::vector<std::uint8_t>& bytes;
  };
  // noise.bin and forced.txt are raw in the archive, so they stream; text.txt is compressed and is
  // inflated into memory at Open.
  const Case cases[] = {
      {"data\\text.txt", FileReader::kMemory, text_},
      {"data\\noise.bin", FileReader::kArchiveStream, noise_},  // compression does not pay
      {"data\\forced.txt", FileReader::kArchiveStream, text_},
      {"Data\\Loose.txt", FileReader::kDisk, text_},
  };
  for (const Case& c : cases) {
    // Chunks of 1 and 7 cross the data one byte at a time or at odd points; 4096 leaves a short
    // final read.
    for (std::uint32_t chunk : {1u, 7u, 4096u}) {
      FileReader reader;
      ASSERT_EQ(reader.Open(c.path), 0) << c.path;
      EXPECT_EQ(reader.GetMode(), c.mode) << c.path;
      EXPECT_EQ(reader.Size(), c.bytes.size());
      EXPECT_EQ(ReadAll(reader, chunk), c.bytes) << c.path << " in chunks of " << chunk;
    }
  }
  FileReader empty;
  ASSERT_EQ(empty.Open("data\\sub\\empty.txt"), 0);
  std::uint8_t byte;
  // An empty entry opens, but its first read finds nothing and returns 2.
  EXPECT_EQ(empty.ReadU8(byte), 2);
  EXPECT_TRUE(empty.GetData().IsEmpty());
}

TEST_F(Archives, ReadsNearTheEndDeliverWhatRemains) {
  for (const char* path : {"data\\text.txt", "data\\forced.txt", "Data\\Loose.txt"}) {
    FileReader reader;
    ASSERT_EQ(reader.Open(path), 0);
    // 8 bytes left: a u16, a u32, then a u32 that finds only 2.
    std::vector<std::uint8_t> skip(text_.size() - 8);
    EXPECT_EQ(reader.Read(skip.data(), static_cast<std::uint32_t>(skip.size())), 0);
    std::uint16_t half = 0;
    EXPECT_EQ(reader.ReadU16(half), 0);
    EXPECT_EQ(half, text_[text_.size() - 8] | (text_[text_.size() - 7] << 8));
    std::uint32_t word = 0;
    EXPECT_EQ(reader.ReadU32(word), 0);
    // Only two bytes remain, so the read returns 1, and the word holds those two bytes with a zero
    // upper half.
    EXPECT_EQ(reader.ReadU32(word), 1) << path;
    EXPECT_EQ(word, static_cast<std::uint32_t>(text_[text_.size() - 2] | (text_[text_.size() - 1] << 8))) << path;
    EXPECT_EQ(reader.Position(), reader.Size());
    // Once at the end, every further read returns 2.
    EXPECT_EQ(reader.ReadU32(word), 2) << path;
    std::uint8_t one = 0;
    EXPECT_EQ(reader.Read(&one, 1), 2);
    EXPECT_EQ(reader.Open(path), 1);  // already open
  }
}

TEST_F(Archives, GetDataGivesTheWholeFileWithoutMovingTheStream) {
  for (const char* path : {"data\\noise.bin", "data\\text.txt", "Data\\Loose.txt"}) {
    FileReader reader;
    ASSERT_EQ(reader.Open(path), 0);
    std::uint8_t head[10];
    ASSERT_EQ(reader.Read(head, sizeof(head)), 0);
    ByteBuffer whole = reader.GetData();
    // noise.bin streams from the archive, text.txt sits in memory and Loose.txt is on disk; of the
    // three, only noise.bin holds noise.
    const auto& expected = reader.GetMode() == FileReader::kArchiveStream ? noise_ : text_;
    ASSERT_EQ(whole.Size(), expected.size());
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), whole.Data())) << path;
    std::uint8_t next = 0;
    // The next byte is still the eleventh, so GetData did not move the read position.
    ASSERT_EQ(reader.ReadU8(next), 0);
    EXPECT_EQ(next, expected[10]) << path;
  }
}

TEST_F(Archives, PathFormsFindTheEntry) {
  // Case, slash direction and a leading base-folder path make no difference: every form reaches
  // the archive entry, so none falls back to the disk.
  const std::string forms[] = {"DATA/Text.TXT", "data\\text.txt", folder_.Base() + "Data\\text.txt",
                               folder_.Base() + "data/TEXT.txt"};
  for (const std::string& path : forms) {
    FileReader reader;
    ASSERT_EQ(reader.Open(path), 0) << path;
    EXPECT_EQ(reader.GetMode(), FileReader::kMemory) << path;
  }
  FileReader missing;
  // A path found in neither the archives nor the disk gives -1 and leaves the reader closed, with
  // no data.
  EXPECT_EQ(missing.Open("data\\none.txt"), -1);
  EXPECT_EQ(missing.GetMode(), FileReader::kClosed);
  EXPECT_TRUE(missing.GetData().IsEmpty());
}

TEST_F(Archives, ALaterMountWins) {
  // Img.dat's data\text.txt replaces the earlier entry; keys that Img.dat lacks keep pointing at
  // Data.dat.
  folder_.Write("Img.dat", BuildDatArchive({{"data\\text.txt", BytesOf("newer")}}));
  ASSERT_EQ(MountDatArchive("Img.dat"), 0);
  FileReader reader;
  ASSERT_EQ(reader.Open("data\\text.txt"), 0);
  EXPECT_EQ(ReadAll(reader, 100), BytesOf("newer"));
  EXPECT_EQ(gArchiveEntries["data\\noise.bin"].archive, "Data.dat");
}

TEST(ArchiveMount, AMissingArchiveStillCountsAsMounted) {
  BaseFolder folder;
  folder.Write("Data\\Area\\time.tim", "500;\r\n");
  // A missing archive returns 1 but still counts as mounted, and listing then finds disk files
  // only.
  EXPECT_EQ(MountDatArchive("Missing.dat"), 1);
  EXPECT_EQ(gArchivesMounted, 1);
  NameSet names;
  ListFolder("Data", names);
  EXPECT_EQ(names, (NameSet{"Data\\Area\\time.tim"}));
}

TEST_F(Archives, ListFolderGivesArchiveKeysAndDiskNamesInOneSet) {
  folder_.Write("Data\\sub\\Deep.txt", "x");
  NameSet names;
  ListFolder("Data", names);
  EXPECT_EQ(names, (NameSet{"Data\\Loose.txt", "Data\\sub\\Deep.txt", "data\\forced.txt", "data\\noise.bin",
                            "data\\sub\\empty.txt", "data\\text.txt"}));
}

TEST(ScanDiskFolder, ListsFilesRecursivelyAndSkipsDotFolders) {
  BaseFolder folder;
  folder.Write("Replay\\QDV_Replay0000.rpy", "a");
  folder.Write("Replay\\.hidden", "b");
  folder.Write("Replay\\Old\\QDV_Replay0001.rpy", "c");
  folder.Write("Replay\\.svn\\entries", "d");
  std::error_code linkError;
  // The error_code overload does not throw when the host cannot make a link; the expected set
  // holds either way, since the link is not followed.
  std::filesystem::create_directory_symlink(folder / "Replay\\Old", folder / "Replay\\Link", linkError);
  NameSet names;
  // Dot files are listed, but dot folders such as .svn are skipped with everything in them.
  ScanDiskFolder("Replay", names);
  // A link to a folder is not followed (where the host could make one).
  EXPECT_EQ(names, (NameSet{"Replay\\.hidden", "Replay\\Old\\QDV_Replay0001.rpy", "Replay\\QDV_Replay0000.rpy"}));
  NameSet none;
  // A folder that does not exist lists nothing.
  ScanDiskFolder("NoSuchFolder", none);
  EXPECT_TRUE(none.empty());
}

TEST(FileReader, FindsLooseFilesWithDoubleByteNames) {
  BaseFolder folder;
  // Katakana "a" (0x83 0x41): its trail byte is 'A', which must not be
  // lowered in the path used on disk.
  const std::string name = "Data\\\x83\x41.txt";
  folder.MakeFolder("Data");
  // DiskPathOf gives the host path the reader will look at, so the file is written there with the
  // name's exact bytes.
  ASSERT_TRUE(WriteHostFileAtomically(DiskPathOf(name), "kana", 4));
  FileReader reader;
  ASSERT_EQ(reader.Open(name), 0);
  EXPECT_EQ(reader.GetMode(), FileReader::kDisk);
  EXPECT_EQ(reader.Size(), 4u);
  FileReader otherCase;
  EXPECT_EQ(otherCase.Open("DATA\\\x83\x41.TXT"), 0);  // file names ignore the case of A to Z
}

TEST(DatArchiveWriter, OutputDependsOnlyOnTheInputs) {
  std::vector<DatArchiveInput> inputs = {{"img\\b.png", Noise(100, 2)}, {"img\\a.png", Text(300)}};
  std::vector<DatArchiveInput> reversed = {inputs[1], inputs[0]};
  // Reversed input order gives identical bytes, so the output does not depend on the order of the
  // entries.
  EXPECT_EQ(BuildDatArchive(inputs), BuildDatArchive(reversed));
  std::vector<std::uint8_t> empty = BuildDatArchive({});
  // With no entries, the archive is only the minimal header, and its directory reads as valid and
  // empty.
  EXPECT_EQ(empty.size(), kDatMinHeaderSize);
  std::vector<DatRecord> records;
  EXPECT_TRUE(ReadDatDirectory(empty, empty.size(), records));
  EXPECT_TRUE(records.empty());
}

// Header bytes of an archive: H and the directory.
std::vector<std::uint8_t> HeaderOf(const std::vector<std::uint8_t>& archive) {
  // The first four bytes, little-endian, give the header size; the header takes in the directory.
  std::uint32_t size = ReadLe32(archive.data());
  return std::vector<std::uint8_t>(archive.begin(), archive.begin() + size);
}

TEST(ArchiveMount, EveryChangedDirectoryByteFailsTheMount) {
  BaseFolder folder;
  const std::vector<std::uint8_t> good = BuildDatArchive({{"a\\x", Text(50)}, {"b", Noise(10, 3)}});
  const std::size_t headerSize = HeaderOf(good).size();
  for (std::size_t at = 0; at < headerSize; ++at) {
    std::vector<std::uint8_t> bad = good;
    // Flipping 0x20 in any header byte, the size field included, must make the whole mount fail
    // with -1.
    bad[at] ^= 0x20;
    folder.Write("Bad.dat", bad);
    ASSERT_EQ(MountDatArchive("Bad.dat"), -1) << "byte " << at;
  }
  // The failed mounts left no entries behind.
  EXPECT_TRUE(gArchiveEntries.empty());
}

// The three files of a damaged archive, in directory order, with their
// sizes.
const std::pair<std::string, std::size_t> kDamagedArchiveFiles[] = {
    {"data\\a.txt", 2000}, {"data\\f.txt", 1500}, {"data\\z.txt", 1000}};

// An archive of the three files with the record of data\f.txt (or its body)
// changed after the bodies were made, and the entry area then cut short by
// cut bytes (which cuts into the last record, data\z.txt's).
std::vector<std::uint8_t> ArchiveWith(const std::function<void(DatRecord&, std::vector<std::uint8_t>&)>& change,
                                      std::size_t cut = 0) {
  std::vector<DatArchiveInput> inputs;
  for (const auto& [path, size] : kDamagedArchiveFiles) inputs.push_back({path, Text(size)});
  std::vector<std::uint8_t> good = BuildDatArchive(inputs);
  std::vector<DatRecord> records;
  EXPECT_TRUE(ReadDatDirectory(HeaderOf(good), good.size(), records));
  EXPECT_EQ(records.at(1).path, kDamagedArchiveFiles[1].first);
  std::vector<std::uint8_t> bodies(good.begin() + HeaderOf(good).size(), good.end());
  change(records[1], bodies);
  // The directory is serialised and sealed only after the change, so the header checks pass and
  // the damage is met at the entries. Cutting the entry area afterwards damages the last record,
  // data\z.txt's.
  std::vector<std::uint8_t> entryArea = SerializeDatRecords(records);
  entryArea.resize(entryArea.size() - cut);
  return SealDatArchive(entryArea, bodies);
}

void Unchanged(DatRecord&, std::vector<std::uint8_t>&) {}

TEST(ArchiveMount, DamagedArchivesFailCleanlyAndKeepTheirGoodEntries) {
  struct Case {
    const char* what;
    std::vector<std::uint8_t> archive;
    int mount;
    std::string damaged;  // the one file lost when mounted
    bool listed;          // its entry was added, but does not open
  };
  std::vector<std::uint8_t> beyond = BuildDatArchive({{"a", Text(10)}});
  // The header size now claims one byte more than the file holds.
  beyond[0] = static_cast<std::uint8_t>(beyond.size() + 1);
  std::vector<std::uint8_t> small(200, 0);
  // 200 zero bytes that claim a 100-byte header, below the 132-byte minimum.
  small[0] = 100;
  const std::string& f = kDamagedArchiveFiles[1].first;
  const std::string& z = kDamagedArchiveFiles[2].first;
  // A bad header fails the whole mount with -1. A bad record or body loses only that file, and the
  // mount still returns 0. Records rejected at mount are not listed; those that fail only when
  // inflated at Open are listed, but Open returns -1.
  const std::vector<Case> cases = {
      {"header size beyond the file", beyond, -1, "", false},
      {"header size below 132", small, -1, "", false},
      {"shorter than a header size", {1, 0}, -1, "", false},
      {"last record running past the directory", ArchiveWith(Unchanged, 3), 0, z, false},
      {"last record cut inside its path", ArchiveWith(Unchanged, kDatRecordTail + 3), 0, z, false},
      {"body beyond the file", ArchiveWith([](DatRecord& r, std::vector<std::uint8_t>& bodies) {
         // An offset equal to the bodies' total length points just past the last body.
         r.entry.offset = static_cast<std::uint32_t>(bodies.size());
       }),
       0, f, false},
      {"absurd plain size",
       ArchiveWith([](DatRecord& r, std::vector<std::uint8_t>&) { r.entry.plainSize = 0x7FFFFFFF; }), 0, f, false},
      {"inflates to fewer bytes than stated",
       ArchiveWith([](DatRecord& r, std::vector<std::uint8_t>&) { r.entry.plainSize += 1; }), 0, f, true},
      {"inflates to more bytes than stated",
       ArchiveWith([](DatRecord& r, std::vector<std::uint8_t>&) { r.entry.plainSize -= 1; }), 0, f, true},
      {"damaged zlib stream", ArchiveWith([](DatRecord& r, std::vector<std::uint8_t>& bodies) {
         // Flips bits in the middle of data\f.txt's compressed body.
         bodies[r.entry.offset + r.entry.storedSize / 2] ^= 0x55;
       }),
       0, f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BaseFolder folder;
    folder.Write("Data.dat", c.archive);
    ASSERT_EQ(MountDatArchive("Data.dat"), c.mount);
    if (c.mount != 0) {
      EXPECT_TRUE(gArchiveEntries.empty());
      continue;
    }
    for (const auto& [path, size] : kDamagedArchiveFiles) {
      FileReader reader;
      if (path == c.damaged) {
        EXPECT_EQ(gArchiveEntries.count(path), c.listed ? 1u : 0u) << path;
        EXPECT_EQ(reader.Open(path), -1) << path;
        EXPECT_EQ(reader.GetMode(), FileReader::kClosed) << path;
        continue;
      }
      ASSERT_EQ(reader.Open(path), 0) << path;
      // The undamaged files read back in full despite the damaged entry beside them.
      EXPECT_EQ(ReadAll(reader, 4096), Text(size)) << path;
    }
  }
}

TEST(FileReader, AnArchiveCutShortAfterMountingFailsToOpen) {
  BaseFolder folder;
  std::vector<std::uint8_t> archive = BuildDatArchive({{"a", Noise(500, 4)}});
  folder.Write("Data.dat", archive);
  ASSERT_EQ(MountDatArchive("Data.dat"), 0);
  // After the mount, the archive is cut by one byte, so it no longer holds all of a's body, which
  // sits at its end, and Open gives -1.
  archive.resize(archive.size() - 1);
  folder.Write("Data.dat", archive);
  FileReader reader;
  EXPECT_EQ(reader.Open("a"), -1);
}

}  // namespace
