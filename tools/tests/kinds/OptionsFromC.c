/* The options of a mock of every argument kind, called from C99: the
   generated header and module compile, and a pointer's option takes its
   element type. */
#include "MockKinds.h"

void OptionsFromC_record(void);

static int64_t OptionsFromC_count(uint32_t calls) { return (int64_t)calls; }

void OptionsFromC_record(void) {
  static const uint8_t bytes[4] = {1, 2, 3, 4};
  static const KindsPoint point = {0};
  Kinds_pointers_CMockExpect(1, 0, 0, 0, 0, 0, 0, 0);
  Kinds_pointers_CMockContents_data(2, bytes, 4);
  Kinds_pointers_CMockOutput_point(3, &point, 1);
  Kinds_pointers_CMockContents_any(4, bytes, sizeof bytes);
  Kinds_pointers_CMockUnchecked_handler(5);
  Kinds_pointers_CMockRepeat(6, 2);
  Kinds_count_CMockAnyNumber(7);
  Kinds_count_CMockCallback(OptionsFromC_count);
  Kinds_count_CMockStrict();
}
