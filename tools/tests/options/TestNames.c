/* The options of a generated mock used from C99, on arguments named like
   the mock's own locals and parameters: contents behind void and const
   pointers, outputs into a pointer and an array, an unchecked renamed
   argument, a repeat, a callback and the log of spy mode. Two tests fail
   on purpose. */
#include <stddef.h>
#include <stdint.h>

#include "MockNames.h"
#include "unity.h"

void setUp(void) {}
void tearDown(void) {}

static const uint8_t kBytes[4] = {1, 2, 3, 4};

static int Twice(int x) { return 2 * x; }

static int Counted(uint8_t calls, const void* order, uint16_t* usedUp, uint32_t count,
                   void* expected, int (*callback)(int), uint8_t output[4],
                   uint32_t before) {
  (void)calls;
  (void)order;
  (void)usedUp;
  (void)expected;
  (void)callback;
  (void)output;
  return (int)(count + before);
}

void test_Names_contents(void) {
  uint8_t same[4] = {1, 2, 3, 4};
  Names_take_CMockExpectAndReturn(__LINE__, 1, NULL, NULL, 4, NULL, Twice, NULL, 7);
  Names_take_CMockContents_order(__LINE__, kBytes, 4);
  Names_take_CMockContents_expected(__LINE__, kBytes, 2);
  Names_take_CMockUnchecked_usedUp(__LINE__);
  Names_take_CMockUnchecked_output(__LINE__);
  UnityAssertEqualNumber(7, Names_take(1, same, NULL, 4, same, Twice, same),
                         "result", __LINE__, UnityStyleSigned32);
}

void test_Names_outputs(void) {
  const uint16_t word = 0xBEEF;
  uint16_t into = 0;
  uint8_t array[4] = {0, 0, 0, 0};
  Names_take_CMockExpectAndReturn(__LINE__, 9, NULL, NULL, 0, NULL, NULL, NULL, 0);
  Names_take_CMockOutput_usedUp(__LINE__, &word, 1);
  Names_take_CMockOutput_output(__LINE__, kBytes, 4);
  Names_take_CMockUnchecked_calls(__LINE__);
  (void)Names_take(200, NULL, &into, 0, NULL, NULL, array);
  UnityAssertEqualNumber(0xBEEF, into, "usedUp", __LINE__, UnityStyleHex16);
  UnityAssertEqualIntArray(kBytes, array, 4, "output", __LINE__, UnityStyleHex8);
}

void test_Names_repeatAndCallback(void) {
  Names_reset_CMockExpect(__LINE__);
  Names_reset_CMockRepeat(__LINE__, 3);
  Names_take_CMockCallback(Counted);
  Names_reset();
  Names_reset();
  Names_reset();
  UnityAssertEqualNumber(5, Names_take(0, NULL, NULL, 5, NULL, NULL, NULL), "first",
                         __LINE__, UnityStyleSigned32);
  UnityAssertEqualNumber(6, Names_take(0, NULL, NULL, 5, NULL, NULL, NULL), "second",
                         __LINE__, UnityStyleSigned32);
}

void test_Names_contentsDiffer(void) {
  const uint8_t other[4] = {1, 2, 9, 4};
  Names_take_CMockExpectAndReturn(__LINE__, 1, NULL, NULL, 4, NULL, NULL, NULL, 0);
  Names_take_CMockContents_order(__LINE__, kBytes, 4);
  (void)Names_take(1, other, NULL, 4, NULL, NULL, NULL);
}

/* The frames differ in their last word only, past a pointer's size. */
void test_Names_contentsOfAFrameNamedLikeItsType(void) {
  const NamesFrame expected = {{1, 2, 3, 4}};
  const NamesFrame actual = {{1, 2, 3, 5}};
  Names_send_CMockExpect(__LINE__, NULL);
  Names_send_CMockContents_NamesFrame(__LINE__, &expected, 1);
  Names_send(&actual);
}

/* The log names each argument as the mock's functions do: renamed where it
   would hide a name of the mock's own. */
void test_Names_spyLogsUnderTheMocksNames(void) {
  uint16_t word = 0;
  const Names_take_CMockCall* call;
  Names_take_CMockSpy(3);
  Names_take_CMockSpyContents_order_By_count();
  Names_take_CMockSpyContents_output(4);
  UnityAssertEqualNumber(3, Names_take(1, kBytes, &word, 2, NULL, Twice, NULL), "result",
                         __LINE__, UnityStyleSigned32);
  call = Names_take_CMockCallAt(0);
  UnityAssertEqualNumber(1, call->cmock_calls, "calls", __LINE__, UnityStyleUnsigned8);
  UnityAssertEqualNumber(2, (int32_t)call->count, "count", __LINE__, UnityStyleUnsigned32);
  UnityAssertEqualMemory(kBytes, call->cmock_order_CMockContents, 1, 2, "order", __LINE__);
  UnityAssertEqualPointer(&word, call->cmock_usedUp, "usedUp", __LINE__);
  UnityAssertEqualNumber(1, call->callback == Twice, "callback", __LINE__,
                         UnityStyleUnsigned8);
  UnityAssertEqualPointer(NULL, call->output_CMockContents, "output", __LINE__);
}
