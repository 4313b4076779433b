/* The mock of a header that only C reads, compiled as C and called from
   C: each case records at a fixed line, and the expected output holds
   each exact report. */
#include "KindsRun.h"
#include "MockCOnly.h"

#define AT(address) ((uint8_t*)(uintptr_t)(address))

static void Reset(void) {
  COnly_reset_CMockExpect(10);
  COnly_reset();
  if (KindsVariant == 1) COnly_reset();
}

static void Copy(void) {
  COnly_copy_CMockExpectAndReturn(20, AT(0x100), AT(0x200), 16, 1);
  UnityAssertEqualNumber(1, COnly_copy(AT(0x100), AT(KindsVariant == 1 ? 0x201 : 0x200),
                                       KindsVariant == 2 ? 15 : 16),
                         "copy", 21, UnityStyleUnsigned8);
}

static void Flag(void) {
  COnly_flag_CMockExpect(30, 1);
  COnly_flag(KindsVariant == 1 ? 0 : 1);
}

static const KindsCase kCases[] = {
    {"reset", Reset, 0},
    {"reset_too_often", Reset, 1},
    {"copy", Copy, 0},
    {"copy_from", Copy, 1},
    {"copy_new", Copy, 2},
    {"flag", Flag, 0},
    {"flag_new", Flag, 1},
};

int main(void) {
  return KindsRunCases("kinds/TestCOnly.c", kCases, (int)(sizeof kCases / sizeof kCases[0]),
                       MockCOnly_Init, MockCOnly_Verify, MockCOnly_Destroy);
}
