/*
 * Tests the reference-counted holders: Handle and WeakHandle share one count word, ArrayHandle
 * destroys arrays, ByteBuffer shares a malloc'd block, and ComPtr releases an interface. Probe
 * counts its destructor runs through a caller's int, so a test sees exactly when an object dies.
 * The weak tests read the count word raw. Their values hold strong holders in the low 16 bits and
 * weak holders above them: 0x10001 is one weak and one strong.
 */
#include "engine/Handle.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/ByteBuffer.h"
#include "engine/ComPtr.h"

namespace {

struct Probe {
  explicit Probe(int* deaths) : deaths(deaths) {}
  // Virtual, so a DerivedProbe deleted through a Probe pointer still runs the counting destructor.
  virtual ~Probe() { ++*deaths; }
  int* deaths;
};

struct DerivedProbe : Probe {
  using Probe::Probe;
};

TEST(Handle, StrongCopiesShareOneCountAndTheLastReleaseDestroys) {
  int deaths = 0;
  Handle<Probe> a(new Probe(&deaths));
  Handle<Probe> b(a);
  Handle<Probe> c;
  c.Assign(b);
  // a, b and c share one word, and its value is the number of strong holders.
  EXPECT_EQ(*a.CountWord(), 3u);
  EXPECT_EQ(a.CountWord(), c.CountWord());

  a.Release();
  a.Release();  // releasing twice is harmless: the first release cleared it
  b.Release();
  EXPECT_EQ(deaths, 0);
  EXPECT_EQ(*c.CountWord(), 1u);
  c.Release();
  EXPECT_EQ(deaths, 1);
  EXPECT_TRUE(c.IsEmpty());
}

TEST(Handle, AssignAndResetReleaseTheOldObject) {
  int deaths = 0;
  Handle<Probe> h(new Probe(&deaths));
  h.Assign(h);  // assigning to itself keeps the object
  EXPECT_EQ(deaths, 0);
  // A self-assign must not drop the count to 0 and destroy the object it still holds.
  EXPECT_EQ(*h.CountWord(), 1u);

  // Reset and assigning an empty handle each drop the old object, so each of these three steps
  // raises deaths by one.
  h.Reset(new Probe(&deaths));
  EXPECT_EQ(deaths, 1);
  h.Reset(nullptr);
  EXPECT_EQ(deaths, 2);
  EXPECT_TRUE(h.IsEmpty());

  Handle<Probe> other(new Probe(&deaths));
  other.Assign(Handle<Probe>());
  EXPECT_EQ(deaths, 3);
  EXPECT_TRUE(other.IsEmpty());

  Handle<DerivedProbe> derived(new DerivedProbe(&deaths));
  Handle<Probe> base(derived);
  // The converted handle shares the derived handle's word; both die at the end of the test, after
  // the deaths checks.
  EXPECT_EQ(*derived.CountWord(), 2u);
}

TEST(WeakHandle, StrongReleasedFirstLeavesTheWordForTheWeak) {
  int deaths = 0;
  Handle<Probe> strong(new Probe(&deaths));
  WeakHandle<Probe> weak;
  weak.Assign(strong);
  EXPECT_EQ(*strong.CountWord(), 0x10001u);

  Handle<Probe> again;
  again.AssignFromWeak(weak);
  EXPECT_EQ(again.Get(), strong.Get());
  // AssignFromWeak adds one strong holder: the low half goes from 1 to 2 and the weak half stays
  // 1.
  EXPECT_EQ(*strong.CountWord(), 0x10002u);
  again.Release();

  strong.Release();
  EXPECT_EQ(deaths, 1);
  ASSERT_NE(weak.CountWord(), nullptr);
  // The Probe is gone, but the word survives with weak count 1 and strong count 0, so
  // AssignFromWeak below gives an empty handle.
  EXPECT_EQ(*weak.CountWord(), 0x10000u);

  again.AssignFromWeak(weak);
  EXPECT_TRUE(again.IsEmpty());
  // The dead weak handle compares equal to an empty one, even though it keeps the word until
  // Release below.
  EXPECT_TRUE(weak.Equals(WeakHandle<Probe>()));
  WeakHandle<Probe> fromDead;
  fromDead.Assign(weak);
  // Copying a weak handle whose object has died takes no word.
  EXPECT_EQ(fromDead.CountWord(), nullptr);

  weak.Release();  // frees the word (the leak checker sees it otherwise)
  EXPECT_EQ(weak.CountWord(), nullptr);
}

TEST(WeakHandle, WeakReleasedFirstThenStrongFreesEverything) {
  int deaths = 0;
  Handle<Probe> strong(new Probe(&deaths));
  {
    WeakHandle<Probe> weak;
    weak.Assign(strong);
    WeakHandle<Probe> same;
    same.Assign(weak);
    EXPECT_TRUE(weak.Equals(same));
    // Two weak holders and one strong; leaving the block drops both weak counts, leaving only 1.
    EXPECT_EQ(*strong.CountWord(), 0x20001u);
  }
  EXPECT_EQ(*strong.CountWord(), 1u);
  strong.Release();
  EXPECT_EQ(deaths, 1);

  WeakHandle<Probe> fromEmpty;
  fromEmpty.Assign(Handle<Probe>());
  // A weak handle taken from an empty strong one has no word.
  EXPECT_EQ(fromEmpty.CountWord(), nullptr);
}

int gElementDeaths = 0;
struct Element {
  virtual ~Element() { ++gElementDeaths; }
};

TEST(ArrayHandle, ElementsDieWithTheLastHolder) {
  gElementDeaths = 0;
  ArrayHandle<Element> a(new Element[3], 3);
  {
    ArrayHandle<Element> b(a);
    EXPECT_EQ(*a.CountWord(), 2u);
  }
  EXPECT_EQ(gElementDeaths, 0);
  a.Release();
  EXPECT_EQ(gElementDeaths, 3);
  // A zero-length array is accepted and destroyed at scope end with nothing to count.
  ArrayHandle<Element> none(new Element[0], 0);
}

TEST(ByteBuffer, SharesOneBlockAndAssignOfNullLeavesItEmpty) {
  ByteBuffer a;
  // Assign takes a malloc'd block and its size; b's copy and c's Share then join the same count
  // word.
  a.Assign(static_cast<std::uint8_t*>(std::malloc(8)), 8);
  ByteBuffer b(a);
  ByteBuffer c;
  c.Share(b);
  EXPECT_EQ(*a.CountWord(), 3u);
  EXPECT_EQ(c.Data(), a.Data());
  EXPECT_EQ(c.Size(), 8u);

  // Assigning null ignores the size 5 and leaves a empty with size 0, dropping a's share, so b and
  // c leave the count at 2.
  a.Assign(nullptr, 5);
  EXPECT_TRUE(a.IsEmpty());
  EXPECT_EQ(a.Size(), 0u);
  EXPECT_EQ(*b.CountWord(), 2u);
  // Sharing with itself leaves the count unchanged.
  b.Share(b);
  EXPECT_EQ(*b.CountWord(), 2u);
}

struct FakeInterface {
  int releases = 0;
  void Release() { ++releases; }
};

TEST(ComPtr, ReleasesItsReferenceOnce) {
  FakeInterface device;
  {
    ComPtr<FakeInterface> pointer(&device);
    // Release calls the interface's Release and clears the pointer, so the destructor at block end
    // does not call it a second time.
    pointer.Release();
    EXPECT_EQ(pointer.Get(), nullptr);
  }
  EXPECT_EQ(device.releases, 1);
  { ComPtr<FakeInterface> pointer(&device); }
  EXPECT_EQ(device.releases, 2);
}

}  // namespace
