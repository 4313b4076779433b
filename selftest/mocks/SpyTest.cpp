// What spy mode costs in the arena and what its checks evaluate, through
// the sensor example's I2c mock; its reports run whole in selftest/mocks/spies,
// on the host and on every board.
#include <stdint.h>
#include <string.h>

#include <string>

#include "MockI2c.h"
#include "Support.h"
#include "cmock.h"
#include "unity.h"

namespace {

class Spy : public UnityFixture {
 protected:
  void SetUp() override {
    UnityFixture::SetUp();
    Start();
  }
  void TearDown() override { MockI2c_Destroy(); }
  static void Start() {
    Unity.TestFailed = 0;
    Unity.TestLine = 22;
    MockI2c_Init();
  }
};

const uint8_t kCommand[6] = {1, 2, 3, 4, 5, 6};

// A block's bytes for a payload of size, with the link word.
uint32_t BlockFor(size_t size) { return (uint32_t)((size + 4 + 3) / 4 * 4); }

uint32_t BytesFor(void (*scenario)(void)) {
  MockI2c_Init();
  const Outcome r = RunProtected(scenario);
  EXPECT_FALSE(r.jumped) << r.out;
  return CMock_Guts_MemBytesUsed();
}

void ExpectOnly(void) { I2c_write_CMockExpectAndReturn(30, 0x44, kCommand, 6, I2C_OK); }
void ExpectAndCall(void) {
  I2c_write_CMockExpectAndReturn(30, 0x44, kCommand, 6, I2C_OK);
  I2c_write(0x44, kCommand, 6);
}
void SpyOn(void) { I2c_write_CMockSpy(I2C_OK); }
void SpyOnAndCall(void) {
  I2c_write_CMockSpy(I2C_OK);
  I2c_write(0x44, kCommand, 6);
}
void SpyContentsAndCall(void) {
  I2c_write_CMockSpy(I2C_OK);
  I2c_write_CMockSpyContents_data(6);
  I2c_write(0x44, kCommand, 6);
}
void AnyNumberAndCall(void) {
  I2c_write_CMockAnyNumber(I2C_OK);
  I2c_write(0x44, kCommand, 6);
}
void SequenceOfThree(void) {
  static const I2cResult results[3] = {I2C_OK, I2C_NACK, I2C_OK};
  I2c_write_CMockReturnSequence(results, 3);
}

TEST_F(Spy, ArenaHoldsOnlyWhatIsUsed) {
  const uint32_t state = BytesFor(SpyOn);
  EXPECT_GT(state, 0u);
  // Neither a call that an expectation answers nor any-number mode
  // spends anything on spies.
  EXPECT_EQ(BytesFor(ExpectOnly), BytesFor(ExpectAndCall));
  EXPECT_EQ(0u, BytesFor(AnyNumberAndCall));
  // A logged call is one block: its record, and after it the contents
  // (bytes here, which need no padding).
  const uint32_t call = BytesFor(SpyOnAndCall) - state;
  EXPECT_EQ(BlockFor(CMOCK_GUTS_RECORD_BYTES(I2c_write_CMockCall) + 4u), call)
      << "a record and the 4-byte distance to the next logged call";
  EXPECT_EQ(state + BlockFor(CMOCK_GUTS_RECORD_BYTES(I2c_write_CMockCall) + 4u + 6u),
            BytesFor(SpyContentsAndCall));
  // A sequence is its values, copied once.
  EXPECT_EQ(state + BlockFor(3 * sizeof(I2cResult)), BytesFor(SequenceOfThree));
}

// Contents asked for before spy mode is on, kept over _CMockStrict, and
// taken by a call that an expectation answers as well.
void ContentsFirst(void) {
  I2c_write_CMockSpyContents_data(2);
  I2c_write_CMockSpy(I2C_OK);
  I2c_write(0x44, kCommand, 6);
  I2c_write_CMockStrict();
  I2c_write_CMockSpy(I2C_OK);
  I2c_write(0x45, kCommand + 2, 4);
  I2c_write_CMockExpectAndReturn(30, 0x46, kCommand + 4, 2, I2C_NACK);
  I2c_write(0x46, kCommand + 4, 2);
}

TEST_F(Spy, ContentsAskedBeforeSpyModeAreCapturedInEveryPath) {
  const Outcome r = RunProtected(ContentsFirst);
  ASSERT_FALSE(r.jumped) << r.out;
  for (uint32_t i = 0; i < 3; ++i) {
    const I2c_write_CMockCall* call = I2c_write_CMockCallAt(i);
    ASSERT_NE(nullptr, call) << "call " << i;
    EXPECT_EQ(0x44 + i, call->address) << "call " << i;
    ASSERT_NE(nullptr, call->data_CMockContents) << "call " << i;
    EXPECT_EQ(kCommand[2 * i], call->data_CMockContents[0]) << "call " << i;
    EXPECT_EQ(kCommand[2 * i + 1], call->data_CMockContents[1]) << "call " << i;
  }
}

void SpyDoesNotFit(void) {
  CMock_Guts_MemNew(CMock_Guts_MemBytesFree() - 8);
  I2c_write_CMockSpy(I2C_OK);
}

TEST_F(Spy, StateThatDoesNotFitFailsAtTheTestsLine) {
  const uint32_t state = BytesFor(SpyOn);
  MockI2c_Init();
  const Outcome r = RunProtected(SpyDoesNotFit);
  EXPECT_TRUE(r.jumped);
  EXPECT_EQ("f:22:t:FAIL: CMock has run out of memory. Please allocate more. Needed " +
                std::to_string(state) + " bytes, 4 free.\n",
            r.out);
}

// A call whose contents do not fit is not logged half: the log ends
// before it.
void CaptureFails(void) {
  I2c_write_CMockSpy(I2C_OK);
  I2c_write_CMockSpyContents_data(6);
  I2c_write(0x44, kCommand, 6);
  CMock_Guts_MemNew(CMock_Guts_MemBytesFree() - 8);
  I2c_write(0x44, kCommand, 6);
}

TEST_F(Spy, CallThatDoesNotFitIsNotLogged) {
  EXPECT_TRUE(RunProtected(CaptureFails).jumped);
  EXPECT_EQ(2u, I2c_write_CMockCallCount());
  ASSERT_NE(nullptr, I2c_write_CMockCallAt(0));
  EXPECT_EQ(nullptr, I2c_write_CMockCallAt(1));
}

int g_evaluated;
int g_line;
uint32_t Bump(uint32_t i) {
  ++g_evaluated;
  return i;
}

void CalledBeforeOnce(void) {
  I2c_write_CMockSpy(I2C_OK);
  I2c_delay_CMockSpy();
  I2c_write(0x44, kCommand, 6);
  I2c_delay(1);
  BT_CALLED_BEFORE(I2c_write, Bump(0), I2c_delay, Bump(0));
  g_line = __LINE__ + 1;
  BT_CALLED_BEFORE(I2c_delay, Bump(0), I2c_write, Bump(0));
}

TEST_F(Spy, CalledBeforeEvaluatesEachIndexOnce) {
  g_evaluated = 0;
  const Outcome r = RunProtected(CalledBeforeOnce);
  EXPECT_EQ(4, g_evaluated);
  EXPECT_EQ(std::string("f:") + std::to_string(g_line) +
                ":t:FAIL: Expected Less Than 0 Was 1. Function 'I2c_delay' call 0 must come "
                "before 'I2c_write' call 0.\n",
            r.out);
}


// Random runs of spied calls against a model of what the log must hold:
// each write's arguments and the bytes it was asked to keep as they were
// at the call (the pool changes after every call), the delays between,
// and every call's number in the test. File scope: the scenario runs
// under the abort point.
const int kMade = 64;
struct Made {
  int write;  // else a delay
  uint8_t address;
  const uint8_t* data;
  uint16_t length;  // or the delay's ms
  uint32_t kept;    // elements copied: 0 for none
  uint8_t bytes[24];
};
Made g_made[kMade];
int g_madeCount;
uint8_t g_pool[48];
uint32_t g_seed;

uint32_t Next(void) {
  g_seed = g_seed * 1103515245u + 12345u;
  return g_seed >> 16;
}

void RandomRun(void) {
  I2c_write_CMockSpy(I2C_OK);
  I2c_delay_CMockSpy();
  uint32_t fixed = 0;
  int byLength = 0;
  g_madeCount = 0;
  while (g_madeCount < kMade) {
    const uint32_t op = Next() % 8;
    if (op == 0) {
      fixed = Next() % 9;
      byLength = 0;
      I2c_write_CMockSpyContents_data(fixed);
      continue;
    }
    if (op == 1) {
      byLength = 1;
      I2c_write_CMockSpyContents_data_By_length();
      continue;
    }
    Made* m = &g_made[g_madeCount++];
    m->write = op < 6;
    m->length = (uint16_t)(Next() % 21);
    m->kept = 0;
    if (m->write) {
      m->address = (uint8_t)Next();
      m->data = Next() % 5 == 0 ? NULL : g_pool + Next() % 24;
      const uint32_t count = byLength ? m->length : fixed;
      if (m->data != NULL) {
        m->kept = count;
        memcpy(m->bytes, m->data, count);
      }
      I2c_write(m->address, m->data, m->length);
    } else {
      I2c_delay(m->length);
    }
    for (uint8_t& b : g_pool) b = (uint8_t)Next();
  }
}

TEST_F(Spy, LogHoldsEveryCallAsMade) {
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    Start();
    g_seed = seed;
    for (uint8_t& b : g_pool) b = (uint8_t)Next();
    const Outcome r = RunProtected(RandomRun);
    ASSERT_FALSE(r.jumped) << r.out;
    uint32_t writes = 0;
    uint32_t delays = 0;
    for (int k = 0; k < g_madeCount; ++k) {
      const Made& m = g_made[k];
      if (!m.write) {
        const I2c_delay_CMockCall* call = I2c_delay_CMockCallAt(delays++);
        ASSERT_NE(nullptr, call) << "seed " << seed << " call " << k;
        EXPECT_EQ(m.length, call->ms) << "seed " << seed << " call " << k;
        EXPECT_EQ((uint32_t)k, call->CMockOrder) << "seed " << seed << " call " << k;
        continue;
      }
      const I2c_write_CMockCall* call = I2c_write_CMockCallAt(writes++);
      ASSERT_NE(nullptr, call) << "seed " << seed << " call " << k;
      EXPECT_EQ((uint32_t)k, call->CMockOrder) << "seed " << seed << " call " << k;
      EXPECT_EQ(m.address, call->address) << "seed " << seed << " call " << k;
      EXPECT_EQ(m.data, call->data) << "seed " << seed << " call " << k;
      EXPECT_EQ(m.length, call->length) << "seed " << seed << " call " << k;
      if (m.kept == 0) {
        EXPECT_EQ(nullptr, call->data_CMockContents) << "seed " << seed << " call " << k;
      } else {
        ASSERT_NE(nullptr, call->data_CMockContents) << "seed " << seed << " call " << k;
        EXPECT_EQ(0, memcmp(m.bytes, call->data_CMockContents, m.kept))
            << "seed " << seed << " call " << k;
      }
    }
    EXPECT_EQ(writes, I2c_write_CMockCallCount()) << "seed " << seed;
    EXPECT_EQ(delays, I2c_delay_CMockCallCount()) << "seed " << seed;
    EXPECT_EQ(nullptr, I2c_write_CMockCallAt(writes)) << "seed " << seed;
    EXPECT_EQ(nullptr, I2c_delay_CMockCallAt(delays)) << "seed " << seed;
  }
}

}  // namespace
