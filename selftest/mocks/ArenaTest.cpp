// The expectation arena: block sizes and limits, chains and walks, what a
// reset voids, and the answers to damaged links, cycles and misaligned
// pointers (these must hold without undefined behaviour, which the
// sanitizer build checks).
#include <stdint.h>
#include <string.h>

#include <vector>

#include "Support.h"
#include "cmock.h"

namespace {

// The capacity the arena was built with (the build's definition).
const uint32_t kCapacity = BLINKYTEST_ARENA_BYTES;

class Arena : public UnityFixture {
 protected:
  void SetUp() override {
    UnityFixture::SetUp();  // empties the arena through the mocks
    // On an empty arena the first block pointer is the buffer's start
    // plus 4; that gives the tests the start they need.
    start_ = static_cast<unsigned char*>(CMock_Guts_MemNew(1)) - 4;
    CMock_Guts_MemFreeAll();
  }

  // Leaves exactly left bytes free by taking one block of the rest.
  void FillLeaving(uint32_t left) {
    const uint32_t take = CMock_Guts_MemBytesFree() - left;
    ASSERT_TRUE(take == 0 || take >= 8) << take;
    if (take != 0) {
      ASSERT_NE(nullptr, CMock_Guts_MemNew(take - 4));
    }
    ASSERT_EQ(left, CMock_Guts_MemBytesFree());
  }

  // The filled part as bytes, to prove that a refusal wrote nothing.
  std::vector<unsigned char> Filled() const {
    return std::vector<unsigned char>(start_,
                                      start_ + CMock_Guts_MemBytesUsed());
  }

  uint32_t Offset(const void* p) const {
    return static_cast<uint32_t>(static_cast<const unsigned char*>(p) - start_);
  }

  unsigned char* start_ = nullptr;
};

// The link word is the 4 bytes ahead of a block pointer.
uint32_t LinkOf(const void* block) {
  uint32_t link;
  memcpy(&link, static_cast<const unsigned char*>(block) - 4, sizeof link);
  return link;
}

void SetLink(void* block, uint32_t link) {
  memcpy(static_cast<unsigned char*>(block) - 4, &link, sizeof link);
}

TEST_F(Arena, FirstBlockIsAlignedAndTakesEightBytes) {
  void* a = CMock_Guts_MemNew(1);
  ASSERT_NE(nullptr, a);
  EXPECT_EQ(0u, reinterpret_cast<uintptr_t>(a) % 4);
  EXPECT_EQ(8u, CMock_Guts_MemBytesUsed());
  EXPECT_EQ(kCapacity - 8, CMock_Guts_MemBytesFree());
  EXPECT_EQ(0u, LinkOf(a));
  // The next block follows right behind, after its own link word.
  EXPECT_EQ(static_cast<unsigned char*>(a) + 8, CMock_Guts_MemNew(1));
}

struct SizeCase {
  uint32_t size;
  uint32_t taken;
};
const SizeCase kSizes[] = {
    {1, 8},  {2, 8},  {3, 8},  {4, 8},    // link word plus one word
    {5, 12}, {7, 12}, {8, 12},            // two words
    {9, 16}, {12, 16},                    // three words
    {13, 20}, {100, 104},
};

TEST_F(Arena, RequestIsRoundedWithItsLinkWordToWholeWords) {
  for (const SizeCase& c : kSizes) {
    CMock_Guts_MemFreeAll();
    void* first = CMock_Guts_MemNew(c.size);
    EXPECT_EQ(start_ + 4, first) << "size " << c.size;
    EXPECT_EQ(c.taken, CMock_Guts_MemBytesUsed()) << "size " << c.size;
    EXPECT_EQ(kCapacity - c.taken, CMock_Guts_MemBytesFree())
        << "size " << c.size;
    // A second block starts where the first one's length ends.
    EXPECT_EQ(start_ + c.taken + 4, CMock_Guts_MemNew(c.size))
        << "size " << c.size;
  }
}

struct LimitCase {
  uint32_t freeBefore;  // bytes left free before the request
  uint32_t size;
  bool served;
};
const LimitCase kLimits[] = {
    {kCapacity, 0, false},            // nothing to reserve
    {kCapacity, kCapacity - 4, true},   // exact fit with the link word
    {kCapacity, kCapacity - 3, false},  // rounding passes the capacity
    {kCapacity, kCapacity, false},    // the link word no longer fits
    {kCapacity, 0xFFFFFFFFu, false},  // must not wrap
    {kCapacity, 0xFFFFFFFCu, false},  // size + 4 wraps to 0
    {kCapacity, 0xFFFFFFF9u, false},  // size + 4 rounded wraps to 0
    {kCapacity, 0x80000000u, false},
    {8, 4, true},                     // exact fit at the end
    {8, 5, false},                    // needs 12
    {8, 0xFFFFFFFDu, false},
    {12, 8, true},
    {12, 9, false},
    {4, 1, false},                    // no block is smaller than 8
    {0, 1, false},
    {0, 0xFFFFFFFFu, false},
};

TEST_F(Arena, RequestIsServedOnlyWhenItFitsAndARefusalChangesNothing) {
  for (const LimitCase& c : kLimits) {
    CMock_Guts_MemFreeAll();
    FillLeaving(c.freeBefore);
    const uint32_t mark = CMock_Guts_MemBytesUsed();
    // Mark the bytes where the next link word would go, if any are left.
    unsigned char sentinel[4] = {0xA5, 0xA5, 0xA5, 0xA5};
    if (c.freeBefore >= 4) memcpy(start_ + mark, sentinel, 4);
    void* p = CMock_Guts_MemNew(c.size);
    if (c.served) {
      EXPECT_EQ(start_ + mark + 4, p) << "size " << c.size;
      EXPECT_EQ(0u, LinkOf(p)) << "size " << c.size;
      EXPECT_GT(CMock_Guts_MemBytesUsed(), mark) << "size " << c.size;
    } else {
      EXPECT_EQ(nullptr, p) << "size " << c.size;
      EXPECT_EQ(mark, CMock_Guts_MemBytesUsed()) << "size " << c.size;
      EXPECT_EQ(c.freeBefore, CMock_Guts_MemBytesFree()) << "size " << c.size;
      if (c.freeBefore >= 4) {
        EXPECT_EQ(0, memcmp(start_ + mark, sentinel, 4)) << "size " << c.size;
      }
    }
  }
}

TEST_F(Arena, ExactCapacityRequestLeavesNothingFree) {
  ASSERT_EQ(start_ + 4, CMock_Guts_MemNew(kCapacity - 4));
  EXPECT_EQ(0u, CMock_Guts_MemBytesFree());
  EXPECT_EQ(kCapacity, CMock_Guts_MemBytesUsed());
  EXPECT_EQ(nullptr, CMock_Guts_MemNew(1));
  EXPECT_EQ(kCapacity, CMock_Guts_MemBytesUsed());
}

struct CountCase {
  uint32_t size;
  uint32_t block;  // the size with the link word, rounded up to 4
};
const CountCase kCounts[] = {
    {8, 12},  // at 32768: 2730 blocks, 8 bytes left, too few for another
    {12, 16}, // at 32768: 2048 blocks fill it exactly
    {1, 8},   // the smallest block
    {13, 20},
};

TEST_F(Arena, RepeatedRequestsFillTheArenaToTheLastWholeBlock) {
  for (const CountCase& row : kCounts) {
    // Requests served on an empty arena, and the bytes free after them.
    const struct {
      uint32_t size, fits, left;
    } c = {row.size, kCapacity / row.block, kCapacity % row.block};
    CMock_Guts_MemFreeAll();
    uint32_t served = 0;
    while (served < c.fits + 1 && CMock_Guts_MemNew(c.size) != nullptr) {
      ++served;
    }
    EXPECT_EQ(c.fits, served) << "size " << c.size;
    EXPECT_EQ(c.left, CMock_Guts_MemBytesFree()) << "size " << c.size;
    EXPECT_EQ(kCapacity - c.left, CMock_Guts_MemBytesUsed())
        << "size " << c.size;
    // The refused request that ended the loop left the mark in place.
    EXPECT_EQ(nullptr, CMock_Guts_MemNew(c.size)) << "size " << c.size;
    EXPECT_EQ(kCapacity - c.left, CMock_Guts_MemBytesUsed())
        << "size " << c.size;
  }
}

TEST_F(Arena, ZeroSizeIsRefusedAndLeavesTheMark) {
  ASSERT_NE(nullptr, CMock_Guts_MemNew(4));
  EXPECT_EQ(nullptr, CMock_Guts_MemNew(0));
  EXPECT_EQ(8u, CMock_Guts_MemBytesUsed());
}

TEST_F(Arena, ChainingOntoNullReturnsObjWithoutLookingAtIt) {
  void* a = CMock_Guts_MemNew(4);
  int outside = 0;
  void* const objs[] = {nullptr, a, &outside, start_, start_ + 1,
                        start_ + kCapacity};
  const std::vector<unsigned char> before = Filled();
  for (void* x : objs) {
    EXPECT_EQ(x, CMock_Guts_MemChain(nullptr, x)) << x;
  }
  EXPECT_EQ(before, Filled());
}

TEST_F(Arena, AppendsGoToTheEndOfTheChainAndReturnTheHead) {
  void* a = CMock_Guts_MemNew(4);
  void* b = CMock_Guts_MemNew(4);
  void* c = CMock_Guts_MemNew(4);
  EXPECT_EQ(a, CMock_Guts_MemChain(a, b));
  EXPECT_EQ(b, CMock_Guts_MemNext(a));
  EXPECT_EQ(nullptr, CMock_Guts_MemNext(b));
  EXPECT_EQ(a, CMock_Guts_MemChain(a, c));
  EXPECT_EQ(b, CMock_Guts_MemNext(a));
  EXPECT_EQ(c, CMock_Guts_MemNext(b));
  EXPECT_EQ(nullptr, CMock_Guts_MemNext(c));
  // Links are payload offsets from the buffer's start.
  EXPECT_EQ(Offset(b), LinkOf(a));
  EXPECT_EQ(Offset(c), LinkOf(b));
}

TEST_F(Arena, InterleavedChainsKeepTheirOwnOrder) {
  void* head[2] = {nullptr, nullptr};
  void* block[6];
  for (int i = 0; i < 6; ++i) {
    block[i] = CMock_Guts_MemNew(static_cast<uint32_t>(1 + 4 * i));
    head[i % 2] = CMock_Guts_MemChain(head[i % 2], block[i]);
  }
  for (int chain = 0; chain < 2; ++chain) {
    void* p = head[chain];
    for (int i = chain; i < 6; i += 2) {
      EXPECT_EQ(block[i], p) << "chain " << chain << " block " << i;
      p = CMock_Guts_MemNext(p);
    }
    EXPECT_EQ(nullptr, p) << "chain " << chain;
  }
}

TEST_F(Arena, LongestPossibleChainIsWalkedToItsEnd) {
  // Blocks of 8 bytes (4096 at 32768), all on one chain: the walk bound must not
  // refuse the longest acyclic chain the buffer can hold.
  void* head = nullptr;
  void* last = nullptr;
  uint32_t blocks = 0;
  for (void* p; (p = CMock_Guts_MemNew(1)) != nullptr; ++blocks) {
    head = CMock_Guts_MemChain(head, p);
    ASSERT_NE(nullptr, head) << "block " << blocks;
    last = p;
  }
  ASSERT_EQ(kCapacity / 8, blocks);
  uint32_t walked = 1;
  void* p = head;
  for (void* next; (next = CMock_Guts_MemNext(p)) != nullptr; p = next) {
    ++walked;
  }
  EXPECT_EQ(kCapacity / 8, walked);
  EXPECT_EQ(last, p);
}

TEST_F(Arena, PointersOutsideTheFilledPartAreRefused) {
  void* a = CMock_Guts_MemNew(4);
  void* b = CMock_Guts_MemNew(4);
  int local = 0;
  unsigned char* const past = start_ + CMock_Guts_MemBytesUsed();
  // Just below the buffer, formed as an integer: no object lies there.
  void* const below =
      reinterpret_cast<void*>(reinterpret_cast<uintptr_t>(start_) - 4);
  void* const outside[] = {&local, past, past + 4, start_ + kCapacity, below};
  const std::vector<unsigned char> before = Filled();
  for (void* x : outside) {
    EXPECT_EQ(nullptr, CMock_Guts_MemNext(x)) << x;
    EXPECT_EQ(nullptr, CMock_Guts_MemChain(x, b)) << "root " << x;
    EXPECT_EQ(nullptr, CMock_Guts_MemChain(a, x)) << "obj " << x;
  }
  EXPECT_EQ(nullptr, CMock_Guts_MemNext(nullptr));
  EXPECT_EQ(nullptr, CMock_Guts_MemChain(a, nullptr));
  EXPECT_EQ(before, Filled());
}

TEST_F(Arena, LinkAtOrPastTheMarkIsRefusedWithoutWriting) {
  void* a = CMock_Guts_MemNew(4);
  void* b = CMock_Guts_MemNew(4);
  void* c = CMock_Guts_MemNew(4);
  ASSERT_EQ(a, CMock_Guts_MemChain(a, b));
  const uint32_t mark = CMock_Guts_MemBytesUsed();
  const uint32_t damaged[] = {mark, mark + 4, kCapacity, 0xFFFFFFFFu};
  for (uint32_t link : damaged) {
    SetLink(b, link);
    const std::vector<unsigned char> before = Filled();
    EXPECT_EQ(nullptr, CMock_Guts_MemNext(b)) << "link " << link;
    EXPECT_EQ(nullptr, CMock_Guts_MemChain(a, c)) << "link " << link;
    EXPECT_EQ(before, Filled()) << "link " << link;
  }
}

TEST_F(Arena, ResetVoidsEveryHeldPointer) {
  void* a = CMock_Guts_MemNew(4);
  void* b = CMock_Guts_MemNew(4);
  ASSERT_EQ(a, CMock_Guts_MemChain(a, b));
  CMock_Guts_MemFreeAll();
  EXPECT_EQ(0u, CMock_Guts_MemBytesUsed());
  EXPECT_EQ(kCapacity, CMock_Guts_MemBytesFree());
  EXPECT_EQ(nullptr, CMock_Guts_MemNext(a));
  EXPECT_EQ(nullptr, CMock_Guts_MemChain(a, b));
  // The reset touched no byte: the stale link is still there.
  EXPECT_EQ(Offset(b), LinkOf(a));
}

TEST_F(Arena, NewBlockAfterResetHasAFreshLinkButKeepsTheOldPayload) {
  unsigned char* a = static_cast<unsigned char*>(CMock_Guts_MemNew(4));
  void* b = CMock_Guts_MemNew(4);
  ASSERT_EQ(a, CMock_Guts_MemChain(a, b));
  memcpy(a, "\x11\x22\x33\x44", 4);
  CMock_Guts_MemFreeAll();
  unsigned char* again = static_cast<unsigned char*>(CMock_Guts_MemNew(4));
  ASSERT_EQ(a, again);
  EXPECT_EQ(0u, LinkOf(again));
  EXPECT_EQ(nullptr, CMock_Guts_MemNext(again));
  EXPECT_EQ(0, memcmp(again, "\x11\x22\x33\x44", 4));
  // b's bytes lie past the new mark: a pointer held over the reset.
  EXPECT_EQ(nullptr, CMock_Guts_MemNext(b));
  EXPECT_EQ(nullptr, CMock_Guts_MemChain(again, b));
}

// Below the buffer's start plus 4 there is no link word: its 4 bytes would
// lie before the buffer.
TEST_F(Arena, RootInTheFirstFourBytesIsRefusedWithoutWriting) {
  void* a = CMock_Guts_MemNew(4);
  void* b = CMock_Guts_MemNew(4);
  ASSERT_NE(nullptr, a);
  for (int k = 0; k < 4; ++k) {
    const std::vector<unsigned char> before = Filled();
    EXPECT_EQ(nullptr, CMock_Guts_MemChain(start_ + k, b)) << "start + " << k;
    EXPECT_EQ(nullptr, CMock_Guts_MemNext(start_ + k)) << "start + " << k;
    EXPECT_EQ(before, Filled()) << "start + " << k;
  }
}

struct LowLinkCase {
  uint32_t link;
  int next;  // what MemNext answers: -1 for null, else start + next
};
const LowLinkCase kLowLinks[] = {
    {1, -1},  // a link below 2 ends the chain
    {2, 2},   // start + 2 and + 3 are answered as pointers ...
    {3, 3},
};

TEST_F(Arena, WalkReachingTheFirstFourBytesIsRefusedWithoutWriting) {
  void* a = CMock_Guts_MemNew(4);
  void* b = CMock_Guts_MemNew(4);
  void* c = CMock_Guts_MemNew(4);
  ASSERT_EQ(a, CMock_Guts_MemChain(a, b));
  for (const LowLinkCase& row : kLowLinks) {
    // Damaged at the head and one step into the chain.
    for (void* damaged : {a, b}) {
      SetLink(a, Offset(b));
      SetLink(b, 0);
      SetLink(damaged, row.link);
      const std::vector<unsigned char> before = Filled();
      EXPECT_EQ(nullptr, CMock_Guts_MemChain(a, c))
          << "link " << row.link << (damaged == a ? " at a" : " at b");
      EXPECT_EQ(before, Filled())
          << "link " << row.link << (damaged == a ? " at a" : " at b");
    }
    SetLink(b, 0);
    SetLink(a, row.link);
    void* next = CMock_Guts_MemNext(a);
    if (row.next < 0) {
      EXPECT_EQ(nullptr, next) << "link " << row.link;
    } else {
      EXPECT_EQ(start_ + row.next, next) << "link " << row.link;
      // ... but such a pointer has no link word of its own.
      EXPECT_EQ(nullptr, CMock_Guts_MemNext(next)) << "link " << row.link;
    }
  }
}

TEST_F(Arena, WalkOfACyclicChainEndsWithARefusal) {
  void* a = CMock_Guts_MemNew(4);
  void* b = CMock_Guts_MemNew(4);
  void* c = CMock_Guts_MemNew(4);
  // Appending a to itself is a misuse the arena cannot see: a links to a.
  ASSERT_EQ(a, CMock_Guts_MemChain(a, a));
  EXPECT_EQ(a, CMock_Guts_MemNext(a));
  std::vector<unsigned char> before = Filled();
  EXPECT_EQ(nullptr, CMock_Guts_MemChain(a, b));
  EXPECT_EQ(before, Filled());

  // A longer loop: b, c, then b again.
  SetLink(a, 0);
  ASSERT_EQ(b, CMock_Guts_MemChain(b, c));
  ASSERT_EQ(b, CMock_Guts_MemChain(b, b));
  EXPECT_EQ(b, CMock_Guts_MemNext(c));
  before = Filled();
  EXPECT_EQ(nullptr, CMock_Guts_MemChain(b, a));
  EXPECT_EQ(before, Filled());
}

// A misaligned pointer inside the filled part reads and writes the 4 bytes
// just before it, like any other.
TEST_F(Arena, MisalignedPointersInsideTheFilledPartBehaveLikeAnyOther) {
  unsigned char* a = static_cast<unsigned char*>(CMock_Guts_MemNew(12));
  void* b = CMock_Guts_MemNew(4);
  void* c = CMock_Guts_MemNew(4);
  for (uint32_t k = 1; k < 4; ++k) {
    memset(a, 0, 12);
    SetLink(b, 0);
    SetLink(c, 0);
    unsigned char* odd = a + 4 + k;  // its link word is a's payload k..k+3
    SetLink(odd, Offset(b));
    EXPECT_EQ(b, CMock_Guts_MemNext(odd)) << "k " << k;
    EXPECT_EQ(odd, CMock_Guts_MemChain(odd, c)) << "k " << k;
    EXPECT_EQ(c, CMock_Guts_MemNext(b)) << "k " << k;

    // A misaligned obj, and a walk through a misaligned link.
    SetLink(b, 0);
    EXPECT_EQ(b, CMock_Guts_MemChain(b, a + k)) << "k " << k;
    EXPECT_EQ(a + k, CMock_Guts_MemNext(b)) << "k " << k;
    EXPECT_EQ(Offset(a) + k, LinkOf(b)) << "k " << k;
    SetLink(a + k, 0);
    EXPECT_EQ(b, CMock_Guts_MemChain(b, c)) << "k " << k;
    EXPECT_EQ(Offset(c), LinkOf(a + k)) << "k " << k;
    EXPECT_EQ(c, CMock_Guts_MemNext(a + k)) << "k " << k;
  }
}

// ---- The constant-time append -----------------------------------------

TEST_F(Arena, AppendAfterTheTailLinksOnWithoutAWalk) {
  unsigned char outside = 0;
  EXPECT_EQ(&outside, CMock_Guts_MemAppend(nullptr, nullptr, &outside));
  EXPECT_EQ(nullptr, CMock_Guts_MemAppend(nullptr, &outside, nullptr));
  void* a = CMock_Guts_MemNew(4);
  void* b = CMock_Guts_MemNew(4);
  void* c = CMock_Guts_MemNew(4);
  EXPECT_EQ(a, CMock_Guts_MemAppend(a, a, b));
  EXPECT_EQ(b, CMock_Guts_MemNext(a));
  EXPECT_EQ(a, CMock_Guts_MemAppend(a, b, c));
  EXPECT_EQ(c, CMock_Guts_MemNext(b));
  EXPECT_EQ(nullptr, CMock_Guts_MemNext(c));
  // A chain of one block whose head is its tail, after others.
  void* d = CMock_Guts_MemNew(4);
  void* e = CMock_Guts_MemNew(4);
  EXPECT_EQ(d, CMock_Guts_MemAppend(d, d, e));
  EXPECT_EQ(e, CMock_Guts_MemNext(d));
}

// Each refusal writes nothing: a root, tail or obj outside the filled
// part, a tail that is not a chain's last block, and pointers out of the
// order in which blocks are handed out.
TEST_F(Arena, AppendRefusesWhatNoChainOfTheArenaCanBe) {
  unsigned char outside[8] = {0};
  void* a = CMock_Guts_MemNew(4);
  void* b = CMock_Guts_MemNew(4);
  void* c = CMock_Guts_MemNew(4);
  void* d = CMock_Guts_MemNew(4);
  ASSERT_EQ(a, CMock_Guts_MemChain(a, b));  // a -> b, b the tail
  void* past = start_ + CMock_Guts_MemBytesUsed() + 4;
  const struct {
    void* root;
    void* tail;
    void* obj;
    const char* why;
  } kRefused[] = {
      {outside + 4, outside + 4, c, "root outside"},
      {past, past, c, "root at the fill mark"},
      {start_, b, c, "root without a link word"},
      {a, outside + 4, c, "tail outside"},
      {a, past, c, "tail at the fill mark"},
      {a, a, c, "tail not the last block"},
      {a, b, nullptr, "null obj"},
      {a, b, outside + 4, "obj outside"},
      {a, b, past, "obj at the fill mark"},
      {a, b, b, "obj is the tail"},
      {b, b, a, "obj before the tail"},
      {c, b, d, "root after the tail"},
  };
  for (const auto& r : kRefused) {
    const std::vector<unsigned char> before = Filled();
    EXPECT_EQ(nullptr, CMock_Guts_MemAppend(r.root, r.tail, r.obj)) << r.why;
    EXPECT_EQ(before, Filled()) << r.why;
  }
}

// A queue held over a reset: refused at once, and once new blocks cover
// it in another order.
TEST_F(Arena, AppendRefusesAQueueHeldOverAReset) {
  void* a = CMock_Guts_MemNew(4);
  void* b = CMock_Guts_MemNew(4);
  ASSERT_EQ(a, CMock_Guts_MemAppend(a, a, b));
  CMock_Guts_MemFreeAll();
  void* fresh = CMock_Guts_MemNew(4);
  EXPECT_EQ(a, fresh);  // the same bytes again
  EXPECT_EQ(nullptr, CMock_Guts_MemAppend(a, b, fresh));
  void* next = CMock_Guts_MemNew(4);
  EXPECT_EQ(b, next);
  EXPECT_EQ(nullptr, CMock_Guts_MemAppend(a, b, fresh));
  EXPECT_EQ(nullptr, CMock_Guts_MemAppend(a, a, fresh));
}

// Records of every alignment the compiler may give, for the record
// placement that generated mocks use.
struct Align1 { char c; };
struct Align2 { uint16_t a; char c; };
struct Align4 { uint32_t a; char c; };
struct Align8 { uint16_t a; double d; };
struct alignas(16) Align16 { uint8_t a; };

template <typename T>
void ExpectRecordFits(const char* name) {
  EXPECT_EQ(alignof(T), CMOCK_GUTS_ALIGNOF(T)) << name;
  EXPECT_EQ(nullptr, CMOCK_GUTS_RECORD(T, nullptr)) << name;
  // Blocks of 12 bytes put the next payload at each offset modulo 16.
  for (int shift = 0; shift < 4; ++shift) {
    CMock_Guts_MemFreeAll();
    for (int k = 0; k < shift; ++k) ASSERT_NE(nullptr, CMock_Guts_MemNew(8));
    const uint32_t before = CMock_Guts_MemBytesUsed();
    unsigned char* block =
        static_cast<unsigned char*>(CMock_Guts_MemNew(CMOCK_GUTS_RECORD_BYTES(T)));
    ASSERT_NE(nullptr, block) << name;
    const unsigned char* record =
        reinterpret_cast<const unsigned char*>(CMOCK_GUTS_RECORD(T, block));
    const uint32_t used = CMock_Guts_MemBytesUsed() - before;
    EXPECT_EQ(0u, reinterpret_cast<uintptr_t>(record) % alignof(T)) << name << " shift " << shift;
    EXPECT_GE(record, block) << name << " shift " << shift;
    EXPECT_LE(record + sizeof(T), block + used - 4) << name << " shift " << shift;
    // Up to 4 the record is the block, and costs no more than its size.
    if (alignof(T) <= 4) {
      EXPECT_EQ(block, record) << name;
      EXPECT_EQ((sizeof(T) + 4 + 3) / 4 * 4, used) << name;
    }
  }
}

TEST_F(Arena, RecordLiesWholeAtItsCompilersAlignmentInItsBlock) {
  ExpectRecordFits<Align1>("Align1");
  ExpectRecordFits<Align2>("Align2");
  ExpectRecordFits<Align4>("Align4");
  ExpectRecordFits<Align8>("Align8");
  ExpectRecordFits<Align16>("Align16");
}

TEST_F(Arena, AlignMovesToTheNextMultipleOnly) {
  unsigned char* block = static_cast<unsigned char*>(CMock_Guts_MemNew(32));
  const uintptr_t at = reinterpret_cast<uintptr_t>(block);
  EXPECT_EQ(block, CMock_Guts_MemAlign(block, 1));
  EXPECT_EQ(block, CMock_Guts_MemAlign(block, 4));
  for (uint32_t align : {8u, 16u}) {
    const uintptr_t expected = (at + align - 1) / align * align;
    EXPECT_EQ(expected, reinterpret_cast<uintptr_t>(CMock_Guts_MemAlign(block, align))) << align;
  }
  EXPECT_EQ(nullptr, CMock_Guts_MemAlign(nullptr, 8));
}

}  // namespace
