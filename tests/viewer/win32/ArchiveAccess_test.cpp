// Archives through the test archivers (tests/archivers), copied beside this
// program where the viewer loads archiver DLLs from: listing and extracting
// members, the command lines each archiver is given, member times, refused
// members, extracting a row's member again, the open dialog's patterns and
// the version lines.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/TempFolder.h"
#include "tests/support/TestArchive.h"
#include "tests/support/win32/TestArchivers.h"
#include "viewer/util/PathText.h"
#include "viewer/win32/ArchiveAccess.h"
#include "viewer/win32/ArchiverDll.h"

namespace {

// Seconds since 1970 of 15 June, 12:00 UTC: the same date in every time zone.
constexpr std::uint32_t kJune2001 = 992606400;
constexpr std::uint32_t kJune2002 = 1024142400;
constexpr std::uint32_t kJune2003 = 1055678400;
constexpr std::uint32_t kJune2005 = 1118836800;

// Converts seconds since 1970 to FILETIME ticks: adding 11644473600 moves the start to 1601, and
// multiplying by 10000000 gives 100-nanosecond units.
std::uint64_t FileTimeOf(std::uint32_t seconds) { return (seconds + 11644473600ull) * 10000000ull; }

// Builds a member from its name and bytes only, so its time and size fields keep their TestMember
// defaults unless a test sets them.
TestMember Member(const std::string& name, const std::string& bytes) {
  TestMember member;
  member.name = name;
  member.bytes = bytes;
  return member;
}

// Holds what one offered row carried: member path, archive path, its bytes, and the creation,
// access and write time texts in that order. The test can then check them after OpenArchiveFile
// has returned.
struct Offered {
  std::string name;
  std::string archive;
  std::string bytes;
  std::string times[3];
};

// Each test gets a fresh temporary folder for its archives, and a TestArchivers set that installs
// the test archiver DLLs from QDV_TEST_ARCHIVER_DIR.
class ArchiveAccessTest : public ::testing::Test {
 protected:
  std::string WriteArchive(const std::string& name, const std::vector<TestMember>& members) {
    return root.Write(name, TestArchiveBytes(members));
  }

  // What OpenArchiveFile offers of path; opened false when it is no archive.
  static std::vector<Offered> Open(const std::string& path, bool* opened = nullptr) {
    std::vector<Offered> offered;
    // Every offered row must mark itself as an archive member. Its bytes are copied from data and
    // size into the Offered record.
    bool result = OpenArchiveFile(path.c_str(), [&offered](const RowSource& member) {
      EXPECT_TRUE(member.member);
      offered.push_back({member.path,
                         member.archivePath,
                         std::string(static_cast<const char*>(member.data), member.size),
                         {member.creationTime, member.accessTime, member.writeTime}});
    });
    // The caller's flag is written only when it passed a pointer, so most calls can ignore whether
    // the path opened as an archive.
    if (opened) *opened = result;
    return offered;
  }

  static std::vector<std::string> Names(const std::vector<Offered>& offered) {
    std::vector<std::string> names;
    for (const Offered& member : offered) names.push_back(member.name);
    return names;
  }

  // The folder-extracting archiver's expected command line names this temporary folder.
  static std::string TempPath() {
    char path[MAX_PATH] = {};
    GetTempPathA(sizeof path, path);
    return path;
  }

  TempFolder root;
  TestArchivers archivers{QDV_TEST_ARCHIVER_DIR};
};

using Texts = std::vector<std::string>;

TEST_F(ArchiveAccessTest, EachArchiverIsAskedForAMemberInItsOwnWords) {
  // UnZip32's line escapes [ and ] with backslashes, and UnGCA32's names the temporary folder
  // between archive and member. The other two pass the name unchanged.
  struct Case {
    const char* dll;
    const char* archive;
    std::string extract;  // the ExtractMem command line, %s the archive
    bool hidesCursor;
  } cases[] = {
      {"UnLha32.dll", "a.lzh", "-n1 \"%s\" \"a[1].txt\"", true},
      {"UnZip32.dll", "a.zip", "--i \"%s\" \"a\\[1\\].txt\"", false},
      {"Tar32.dll", "a.tar", "--display-dialog=0 \"%s\" \"a[1].txt\"", false},
      {"UnGCA32.dll", "a.gca", "ex -sx0 \"%s\" \"" + TempPath() + "\" \"a[1].txt\"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dll);
    // Each case installs only its own archiver and removes it at the end, so the log holds that
    // archiver's calls alone.
    ASSERT_TRUE(archivers.Install(c.dll));
    std::string path = WriteArchive(c.archive, {Member("a[1].txt", "FAKE1")});
    std::vector<Offered> offered = Open(path);
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_EQ(offered[0].name, "a[1].txt");
    EXPECT_EQ(offered[0].archive, path);
    EXPECT_EQ(offered[0].bytes, "FAKE1");
    std::string extract = c.extract;
    // The archive path takes the place of the %s in the expected command line.
    extract.replace(extract.find("%s"), 2, path);
    // Taking the log also empties it; the extension test relies on this before it checks that
    // nothing was called.
    std::vector<std::string> log = archivers.TakeLog();
    // Log lines begin with the prefix of the first archiver slot that the archive's extension maps
    // to.
    std::string prefix = ArchiverSlotRow(ArchiverSlotsFor(c.archive)[0])->prefix;
    Texts expected;
    // Only the UnLha32 case expects a SetCursorMode 0 call before OpenArchive.
    if (c.hidesCursor) expected.push_back(prefix + " SetCursorMode 0");
    expected.push_back(prefix + " OpenArchive 800000 " + path);
    expected.push_back(prefix + " ExtractMem " + extract);
    EXPECT_EQ(log, expected);
    archivers.Remove(c.dll);
  }
}

TEST_F(ArchiveAccessTest, TheExtensionPicksTheArchiverAndAMissingOneLeavesAPlainFile) {
  std::string members = TestArchiveBytes({Member("m.txt", "FAKE")});
  ASSERT_TRUE(archivers.Install("UnZip32.dll"));
  bool opened = false;
  // The extension matches regardless of case, so UPPER.ZIP goes to UnZip32.
  EXPECT_EQ(Names(Open(root.Write("UPPER.ZIP", members), &opened)), Texts{"m.txt"});
  EXPECT_TRUE(opened);
  // Tar32.dll missing, then one without CheckArchive: no archiver lists it.
  std::string gz = root.Write("x.gz", members);
  // With no Tar32.dll installed, the .gz file is listed by no archiver, so nothing is offered and
  // opened stays false.
  EXPECT_TRUE(Open(gz, &opened).empty());
  EXPECT_FALSE(opened);
  ASSERT_TRUE(archivers.Install("Tar32.dll", "nocheck"));
  Open(gz, &opened);
  EXPECT_FALSE(opened);
  // Installing the full Tar32.dll over the nocheck one makes the same file list its member.
  ASSERT_TRUE(archivers.Install("Tar32.dll"));
  EXPECT_EQ(Names(Open(gz, &opened)), Texts{"m.txt"});
  // Not an archive after all, or of no archiver's extension.
  Open(root.Write("fake.zip", "PK not really"), &opened);
  EXPECT_FALSE(opened);
  // Drains the earlier calls, so the check below sees only what happened for m.txt.
  archivers.TakeLog();
  Open(root.Write("m.txt", members), &opened);
  EXPECT_FALSE(opened);
  // A .txt extension maps to no archiver, so none was even asked.
  EXPECT_TRUE(archivers.TakeLog().empty());
}

TEST_F(ArchiveAccessTest, EachTimeComesFromTheBestAnswerOfTheArchiver) {
  TestMember exact = Member("exact.txt", "FAKE");
  // The kind step is one year: kJune2001, plus 0, 1 and 2 times that, gives 2001, 2002 and 2003
  // for creation, access and write.
  for (int kind = 0; kind < 3; ++kind) exact.fileTimes[kind] = FileTimeOf(kJune2001 + kind * (kJune2002 - kJune2001));
  for (std::uint32_t& seconds : exact.seconds) seconds = kJune2005;
  TestMember mixed = Member("mixed.txt", "FAKE");
  mixed.seconds[1] = kJune2005;                // access: seconds only
  mixed.fileTimes[2] = FileTimeOf(kJune2003);  // write: exact only
  std::string path = WriteArchive("t.lzh", {exact, mixed});
  struct Case {
    const char* variant;
    Texts exactTimes;  // the starts of exact.txt's three times
    Texts mixedTimes;
  } cases[] = {
      {"full", {"2001/06/1", "2002/06/1", "2003/06/1"}, {"2010/03/04 05:06:08", "2005/06/1", "2003/06/1"}},
      {"plaintime", {"2005/06/1", "2005/06/1", "2005/06/1"}, {"2010/03/04 05:06:08", "2005/06/1", "2010/03/04"}},
      {"notime", {"2010/03/04 05:06:08", "2010/03/04", "2010/03/04"}, {"2010/03/04", "2010/03/04", "2010/03/04"}},
  };
  // With "full", exact FILETIMEs win over the 2005 seconds. With "plaintime", only the seconds are
  // used. With "notime", every time starts with 2010/03/04.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.variant);
    ASSERT_TRUE(archivers.Install("UnLha32.dll", c.variant));
    std::vector<Offered> offered = Open(path);
    ASSERT_EQ(offered.size(), 2u);
    for (int kind = 0; kind < 3; ++kind) {
      // rfind(prefix, 0) == 0 is a starts-with test. The prefixes stop at the day's first digit,
      // which keeps the check free of the local zone's hour.
      EXPECT_EQ(offered[0].times[kind].rfind(c.exactTimes[kind], 0), 0u) << offered[0].times[kind];
      EXPECT_EQ(offered[1].times[kind].rfind(c.mixedTimes[kind], 0), 0u) << offered[1].times[kind];
      // Every exact.txt time is a full "YYYY/MM/DD hh:mm:ss" text of 19 characters.
      EXPECT_EQ(offered[0].times[kind].size(), 19u);
    }
  }
}

TEST_F(ArchiveAccessTest, FoldersEmptyOversizedAndHostileMembersAreNeverOffered) {
  TestMember empty = Member("empty.txt", "");
  TestMember huge = Member("huge.bin", "FAKE");
  // The declared size is one byte over kMaxMemberBytes, however few bytes the member holds.
  huge.declaredSize = kMaxMemberBytes + 1;
  std::vector<TestMember> members = {
      Member("dir/", ""),
      Member("dir\\sub\\", ""),
      empty,
      huge,
      Member("q\"x.txt", "FAKE"),
      Member("tab\tx.txt", "FAKE"),
      Member("del\x7F.txt", "FAKE"),
      Member(std::string(600, 'n'), "FAKE"),  // fills the whole name field
      Member("../up.txt", "FAKE"),
      Member("C:x.txt", "FAKE"),
      Member("\\abs.txt", "FAKE"),
      Member("*", "FAKE"),
      Member("a?.txt", "FAKE"),
      Member("dir/ok.txt", "FAKE"),
  };
  ASSERT_TRUE(archivers.Install("UnZip32.dll"));
  ASSERT_TRUE(archivers.Install("UnGCA32.dll"));
  bool opened = false;
  // From the zip, folders, the empty and oversized members, names with a quote, tab or DEL, and
  // the 600-character name are not offered. Names that only look like paths or masks are.
  EXPECT_EQ(Names(Open(WriteArchive("m.zip", members), &opened)),
            (Texts{"../up.txt", "C:x.txt", "\\abs.txt", "*", "a?.txt", "dir/ok.txt"}));
  EXPECT_TRUE(opened);
  // Extracting by way of a folder, names that would leave it, or pick other
  // members as a mask, are refused too.
  EXPECT_EQ(Names(Open(WriteArchive("m.gca", members))), Texts{"dir/ok.txt"});
  // No refused name reached a command line; a name that filled its whole
  // field was cut to end within it.
  std::vector<std::string> log = archivers.TakeLog();
  // The expected end of a line: a space, then the name's first 512 characters in quotes.
  const std::string cut = " \"" + std::string(512, 'n') + "\"";
  auto endsCut = [&cut](const std::string& line) {
    return line.size() > cut.size() && line.compare(line.size() - cut.size(), cut.size(), cut) == 0;
  };
  // The 600-character name reached one command line per archive, each time cut to those 512
  // characters.
  EXPECT_EQ(std::count_if(log.begin(), log.end(), endsCut), 2);  // once for each archive
  for (const std::string& line : log) {
    if (line.find(" ExtractMem ") == std::string::npos) continue;
    bool viaFolder = line.rfind("UnGCA", 0) == 0;
    // Folder-extracting lines quote archive, folder and member (6 quotes); the others quote
    // archive and member (4 quotes). A member's quote would have raised the count.
    EXPECT_EQ(std::count(line.begin(), line.end(), '"'), viaFolder ? 6 : 4) << line;
    // The folder-extracting archiver never received a * or ? that it could take as a mask.
    if (viaFolder) EXPECT_EQ(line.find_first_of("*?"), std::string::npos) << line;
    EXPECT_EQ(line.find_first_of("\t\x7F"), std::string::npos) << line;
    EXPECT_EQ(line.find("empty.txt"), std::string::npos) << line;
    EXPECT_EQ(line.find("huge.bin"), std::string::npos) << line;
  }
  // Only folders: no archive at all.
  Open(WriteArchive("folders.zip", {Member("a/", ""), Member("b\\", "")}), &opened);
  // An archive whose only members are folders does not open.
  EXPECT_FALSE(opened);
}

TEST_F(ArchiveAccessTest, WithoutATemporaryFolderTheFolderArchiverExtractsNothing) {
  ASSERT_TRUE(archivers.Install("UnGCA32.dll"));
  std::string path = WriteArchive("t.gca", {Member("ok.txt", "FAKE")});
  // A TMP longer than any path buffer: there is no temporary folder.
  char saved[kMaxPath] = {};
  // Keeps the old TMP. The length is 0 when it is unset and larger than the buffer when it does
  // not fit.
  DWORD length = GetEnvironmentVariableA("TMP", saved, sizeof saved);
  // A TMP of twice kMaxPath characters cannot fit a path buffer.
  SetEnvironmentVariableA("TMP", std::string(2 * kMaxPath, 't').c_str());
  bool opened = false;
  std::vector<Offered> offered = Open(path, &opened);
  // Restores the saved TMP when it fitted; otherwise a null value deletes the variable.
  SetEnvironmentVariableA("TMP", length > 0 && length < sizeof saved ? saved : nullptr);
  // The archive still opens, but no member is offered, because the folder archiver has nowhere to
  // extract to.
  EXPECT_TRUE(opened);
  EXPECT_TRUE(offered.empty());
  for (const std::string& line : archivers.TakeLog()) EXPECT_EQ(line.find(" ExtractMem "), std::string::npos) << line;
}

TEST_F(ArchiveAccessTest, ARowsMemberIsExtractedAgainByItsExactName) {
  ASSERT_TRUE(archivers.Install("UnZip32.dll"));
  ASSERT_TRUE(archivers.Install("Tar32.dll"));
  TestMember timed = Member("dir/b.txt", "FAKE-b");
  timed.fileTimes[2] = FileTimeOf(kJune2003);
  std::vector<TestMember> members = {Member("ab.txt", "FAKE-ab"), timed, Member("a?.txt", "FAKE-q"),
                                     Member("empty", "")};
  for (const char* name : {"a.zip", "a.tar"}) {
    SCOPED_TRACE(name);
    std::string path = WriteArchive(name, members);
    RefBuffer bytes;
    RowSource source;
    // Given a RowSource pointer, ExtractRowMember fills it in as OpenArchiveFile would for that
    // member.
    ASSERT_TRUE(ExtractRowMember(path.c_str(), "dir/b.txt", bytes, &source));
    EXPECT_EQ(std::string(bytes.Text(), bytes.Size()), "FAKE-b");
    EXPECT_EQ(source.path, "dir/b.txt");
    EXPECT_EQ(source.archivePath, path);
    EXPECT_TRUE(source.member);
    // The source's data points into the buffer that received the bytes, not at a copy of its own.
    EXPECT_EQ(source.data, bytes.Data());
    EXPECT_EQ(source.size, 6u);
    // The write time comes from the member's FILETIME set above.
    EXPECT_EQ(source.writeTime.rfind("2003/06/1", 0), 0u) << source.writeTime;
    // A name is no pattern: "a?.txt" is that member, not ab.txt.
    ASSERT_TRUE(ExtractRowMember(path.c_str(), "a?.txt", bytes));
    EXPECT_EQ(std::string(bytes.Text(), bytes.Size()), "FAKE-q");
    // No member is named exactly "a*", and the name is not used as a mask, so the call fails.
    EXPECT_FALSE(ExtractRowMember(path.c_str(), "a*", bytes));
    // An empty member is refused here, as it is when an archive is opened.
    EXPECT_FALSE(ExtractRowMember(path.c_str(), "empty", bytes));
    EXPECT_FALSE(ExtractRowMember(path.c_str(), "missing.txt", bytes));
    // An archive path written with '/' still names the archive.
    std::string slashed = path;
    // Turns every backslash of the archive path into '/'.
    for (char& c : slashed) c = c == '\\' ? '/' : c;
    EXPECT_TRUE(ExtractRowMember(slashed.c_str(), "dir/b.txt", bytes));
  }
}

TEST_F(ArchiveAccessTest, ArchiversAreLoadedFromTheProgramsFolderOnly) {
  std::string patterns = "old";
  // With no archiver installed, the call answers false and empties the text it was given.
  EXPECT_FALSE(ArchiveFilePatterns(patterns));
  EXPECT_EQ(patterns, "");
  // On the search path, but not beside the program: not used.
  TempFolder elsewhere;
  ASSERT_TRUE(archivers.Install("UnZip32.dll", "full", elsewhere.Path()));
  char path[32768] = {};
  GetEnvironmentVariableA("PATH", path, sizeof path);
  // Puts the other folder first on PATH, so a search-path load would find its UnZip32.dll.
  SetEnvironmentVariableA("PATH", (elsewhere.Path() + ";" + path).c_str());
  bool found = ArchiveFilePatterns(patterns);
  bool opened = true;
  Open(WriteArchive("a.zip", {Member("m", "FAKE")}), &opened);
  // Restores PATH before checking the results.
  SetEnvironmentVariableA("PATH", path);
  EXPECT_FALSE(found);
  EXPECT_FALSE(opened);

  for (const char* dll : {"UnLha32.dll", "UnZip32.dll", "Tar32.dll", "UnGCA32.dll"}) {
    ASSERT_TRUE(archivers.Install(dll));
  }
  EXPECT_TRUE(ArchiveFilePatterns(patterns));
  // Patterns follow the fixed archiver order: UnLha32 gives lzh and lha, UnZip32 gives zip and
  // jar, Tar32 gives tar through bz2, and UnGCA32 gives gca.
  EXPECT_EQ(patterns, "*.lzh;*.lha;*.zip;*.jar;*.tar;*.tgz;*.tbz;*.gz;*.bz2;*.gca");
  archivers.Remove("UnZip32.dll");
  ASSERT_TRUE(archivers.Install("Tar32.dll", "nocheck"));
  EXPECT_TRUE(ArchiveFilePatterns(patterns));
  // A removed UnZip32.dll, and a Tar32.dll without CheckArchive, both drop their patterns.
  EXPECT_EQ(patterns, "*.lzh;*.lha;*.gca");
}

TEST_F(ArchiveAccessTest, TheVersionLinesNameEveryArchiver) {
  // The notime variant still reports its version.
  ASSERT_TRUE(archivers.Install("UnLha32.dll", "notime"));
  ASSERT_TRUE(archivers.Install("Tar32.dll"));
  ASSERT_TRUE(archivers.Install("UnGCA32.dll"));
  std::string text = "before\r\n";
  // Appends a blank line, a heading, and one line per archiver in fixed order. Names are padded to
  // 13 columns: "UnLha32.dll" (11) plus 2 spaces, "Tar32.dll" (9) plus 4. A missing DLL shows
  // "-------".
  AppendArchiverVersions(text);
  EXPECT_EQ(text,
            "before\r\n\r\nインストールされている統合アーカイバDLLのバージョン\r\n"
            "UnLha32.dll  Ver2.55\r\n"
            "UnZip32.dll  -------\r\n"
            "Tar32.dll    Ver2.30\r\n"
            "UnGCA32.dll  Ver1.01a\r\n");
}

}  // namespace
