// The append walk of the arena: every chain length is walked to its end,
// and a cycle or a link outside [4, fill mark) is refused with nothing
// written. The walk takes two steps per round, so the cases put the end
// and the faults both on an odd and on an even step.
#include <gtest/gtest.h>
#include <stdint.h>
#include <string.h>

#include <vector>

#include "cmock.h"

class ArenaWalk : public ::testing::Test {
 protected:
  void SetUp() override { CMock_Guts_MemFreeAll(); }
  void TearDown() override { CMock_Guts_MemFreeAll(); }
};

// The buffer's start: the first block pointer of an emptied arena less 4.
static unsigned char* g_start;

// count fresh blocks of 8 payload bytes, each appended to the chain of
// the first; returns them in order.
static std::vector<unsigned char*> Chain(size_t count) {
  std::vector<unsigned char*> blocks;
  void* head = nullptr;
  for (size_t i = 0; i < count; ++i) {
    unsigned char* block = static_cast<unsigned char*>(CMock_Guts_MemNew(8));
    if (block == nullptr) break;
    if (blocks.empty()) g_start = block - 4;
    head = CMock_Guts_MemChain(head, block);
    if (head != (blocks.empty() ? block : blocks.front())) break;
    blocks.push_back(block);
  }
  return blocks;
}

TEST_F(ArenaWalk, EveryLengthIsWalkedToItsEnd) {
  for (size_t length : {1u, 2u, 3u, 4u, 5u, 6u}) {
    CMock_Guts_MemFreeAll();
    const std::vector<unsigned char*> blocks = Chain(length);
    ASSERT_EQ(length, blocks.size()) << "length " << length;
    void* p = blocks.front();
    for (size_t i = 1; i < length; ++i) {
      p = CMock_Guts_MemNext(p);
      EXPECT_EQ(blocks[i], p) << "length " << length << ", block " << i;
    }
    EXPECT_EQ(nullptr, CMock_Guts_MemNext(p)) << "length " << length;
  }
}

TEST_F(ArenaWalk, TheLongestChainTakesItsLastBlock) {
  // 12-byte blocks (at 32768: 2730 fill 32760 bytes); each append walks
  // all before.
  const size_t fit = BLINKYTEST_ARENA_BYTES / 12;
  const std::vector<unsigned char*> blocks = Chain(fit + 1);
  ASSERT_EQ(fit, blocks.size());
  EXPECT_EQ(12u * fit, CMock_Guts_MemBytesUsed());
  void* p = blocks.front();
  size_t steps = 0;
  while ((p = CMock_Guts_MemNext(p)) != nullptr) {
    ASSERT_EQ(blocks[++steps], p);
  }
  EXPECT_EQ(fit - 1, steps);
}

// A cycle: the chain's last block linked back to block back (counted from
// the head). The append must end, refuse, and leave every link as it was.
TEST_F(ArenaWalk, ACycleIsRefusedAndNothingWritten) {
  struct CycleCase {
    size_t length, back;
  };
  const CycleCase cases[] = {{1, 0}, {2, 0}, {2, 1}, {3, 0},
                             {3, 1}, {4, 2}, {5, 0}};
  for (const CycleCase& c : cases) {
    CMock_Guts_MemFreeAll();
    std::vector<unsigned char*> blocks = Chain(c.length);
    ASSERT_EQ(c.length, blocks.size());
    // The last block heads a chain of its own (its link is 0), so
    // appending the earlier block closes the loop.
    ASSERT_EQ(blocks.back(),
              CMock_Guts_MemChain(blocks.back(), blocks[c.back]));
    void* fresh = CMock_Guts_MemNew(8);
    ASSERT_NE(nullptr, fresh);
    EXPECT_EQ(nullptr, CMock_Guts_MemChain(blocks.front(), fresh))
        << "cycle of " << c.length << " back to " << c.back;
    for (size_t i = 0; i + 1 < c.length; ++i) {
      EXPECT_EQ(blocks[i + 1], CMock_Guts_MemNext(blocks[i]));
    }
    EXPECT_EQ(blocks[c.back], CMock_Guts_MemNext(blocks.back()));
    EXPECT_EQ(nullptr, CMock_Guts_MemNext(fresh));
  }
}

// A link word planted on the walk: the chain's last block links to offset
// L = its own offset + 8, whose link word is the last 4 payload bytes of
// that block, set to value. Only 0 (the end) lets the append through.
TEST_F(ArenaWalk, LinksBelowFourOrAtTheMarkAreRefused) {
  struct PlantCase {
    uint32_t value;
    bool served;
  };
  // The fill mark is known only after the blocks exist: 0xFFFFFFFF
  // stands for "the mark" and 0xFFFFFFFE for "the mark plus 4".
  const PlantCase cases[] = {
      {0, true},           {1, false},           {2, false},
      {3, false},          {0xFFFFFFFFu, false}, {0xFFFFFFFEu, false},
      {0x80000000u, false}};
  for (size_t length : {1u, 2u, 3u}) {
    for (const PlantCase& c : cases) {
      CMock_Guts_MemFreeAll();
      std::vector<unsigned char*> blocks = Chain(length);
      ASSERT_EQ(length, blocks.size());
      void* fresh = CMock_Guts_MemNew(8);  // also puts L inside the mark
      ASSERT_NE(nullptr, fresh);
      const uint32_t mark = CMock_Guts_MemBytesUsed();
      uint32_t value = c.value;
      if (value == 0xFFFFFFFFu) value = mark;
      if (value == 0xFFFFFFFEu) value = mark + 4;
      unsigned char* last = blocks.back();
      memcpy(last + 4, &value, sizeof value);
      unsigned char* planted = last + 8;
      ASSERT_EQ(blocks.front(), CMock_Guts_MemChain(blocks.front(), planted));
      ASSERT_EQ(planted, CMock_Guts_MemNext(last));

      void* result = CMock_Guts_MemChain(blocks.front(), fresh);
      EXPECT_EQ(c.served ? blocks.front() : nullptr, result)
          << "length " << length << ", planted link " << value;
      uint32_t after;
      memcpy(&after, last + 4, sizeof after);
      const uint32_t freshOffset =
          static_cast<uint32_t>(static_cast<unsigned char*>(fresh) - g_start);
      EXPECT_EQ(c.served ? freshOffset : value, after)
          << "length " << length << ", planted link " << value;
      EXPECT_EQ(planted, CMock_Guts_MemNext(last));
    }
  }
}
