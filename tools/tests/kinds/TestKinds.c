/* Every argument and result kind through the generated mock of Kinds.h,
   called from C, as a C module under test calls its drivers. Each case
   records its expectations at a fixed line and makes its calls; a case
   with a variant changes that one argument of the call, and the expected
   output holds each exact report. */
#include <math.h>
#include <string.h>

#include "KindsRun.h"
#include "MockKinds.h"

/* usual, or changed when the running case's variant is n. */
#define PICK(n, usual, changed) (KindsVariant == (n) ? (changed) : (usual))

/* The module's own API: ONLY leaves it out of the mock, so the test may
   define it, as the module would. */
void KindsApi_process(uint8_t level) { (void)level; }

static void Integers(void) {
  Kinds_integers_CMockExpect(10, -2, 0xFE, -300, 0xBEEF, -70000, 0xDEADBEEFu,
                             -5000000000LL, 0xFEDCBA9876543210ULL);
  Kinds_integers(PICK(1, -2, -3), PICK(2, 0xFE, 0x7E), PICK(3, -300, 300),
                 PICK(4, 0xBEEF, 0xBEEE), PICK(5, -70000, -70001),
                 PICK(6, 0xDEADBEEFu, 0x0EADBEEFu),
                 PICK(7, -5000000000LL, -5000000001LL),
                 PICK(8, 0xFEDCBA9876543210ULL, 0x7EDCBA9876543210ULL));
}

static void Named(void) {
  Kinds_named_CMockExpect(20, 'a', -1, 200, true, KindsFast, 0x1234, 0x89ABCDEFu,
                          (size_t)0x123456789ULL);
  Kinds_named(PICK(1, 'a', 'b'), PICK(2, -1, 1), PICK(3, 200, 201), PICK(4, true, false),
              PICK(5, KindsFast, KindsIdle), PICK(6, 0x1234, 0x4321),
              PICK(7, 0x89ABCDEFu, 0x89ABCDEEu),
              PICK(8, (size_t)0x123456789ULL, (size_t)0x12345678AULL));
}

static void Reals(void) {
  const float nanF = (float)NAN;
  Kinds_reals_CMockExpect(30, PICK(3, 0.5f, nanF), PICK(4, 0.1, (double)NAN));
  Kinds_reals(PICK(1, 0.5f, 0.5000001f), PICK(2, 0.1, 0.1000000000000001));
}

/* An expected NaN matches only a NaN: a number does not match it, nor a
   NaN a number. */
static void RealsNaN(void) {
  const float nanF = (float)NAN;
  Kinds_reals_CMockExpect(31, PICK(1, nanF, 1.0f), PICK(2, (double)NAN, 2.0));
  Kinds_reals(PICK(3, nanF, 1.0f), PICK(4, (double)NAN, 2.0));
}

static void Handler(uint8_t event) { (void)event; }

/* Pointers are compared by address and never followed: fixed addresses
   keep the reports the same from run to run. */
#define AT(address) ((void*)(uintptr_t)(address))
#define HANDLER_AT(address) ((KindsHandler)(uintptr_t)(address))
#define CALLBACK_AT(address) ((void (*)(int))(uintptr_t)(address))

static void Pointers(void) {
  Kinds_pointers_CMockExpect(40, (uint8_t*)AT(0x1000), (const uint16_t*)AT(0x2000), AT(0x3000),
                             (KindsPoint*)AT(0x4000), HANDLER_AT(0x8000), CALLBACK_AT(0x9000),
                             (const uint8_t*)AT(0x5000));
  Kinds_pointers((uint8_t*)AT(PICK(1, 0x1000, 0x1001)),
                 (const uint16_t*)AT(PICK(2, 0x2000, 0x2002)), AT(PICK(3, 0x3000, 0)),
                 (KindsPoint*)AT(PICK(4, 0x4000, 0x4004)), HANDLER_AT(PICK(5, 0x8000, 0)),
                 CALLBACK_AT(PICK(6, 0x9000, 0x9004)),
                 (const uint8_t*)AT(PICK(7, 0x5000, 0x5100)));
}

/* Texts are compared by content, null-safe: null matches only null. */
static void Texts(void) {
  char name[8] = "radio";
  const char* expected = KindsVariant == 3 || KindsVariant == 5 ? NULL : "radio";
  const char* actual = KindsVariant == 2 || KindsVariant == 5 ? NULL : name;
  if (KindsVariant == 1) name[4] = 'a';
  Kinds_texts_CMockExpect(50, expected, "label");
  Kinds_texts(actual, PICK(4, "label", "labels"));
}

static KindsInfo Info(void) {
  KindsInfo info;
  memset(&info, 0, sizeof info);
  info.id[0] = 1;
  info.id[1] = 2;
  info.id[2] = 3;
  info.id[3] = 4;
  info.page_size = 256;
  info.origin.x = -1;
  info.origin.y = 7;
  info.corners[0].x = 10;
  info.corners[1].x = 11;
  info.corners[1].y = 12;
  info.name = "flash";
  info.gain = 1.5;
  info.owner = AT(0x6000);
  return info;
}

/* Structs by value member by member, a union as its bytes; nested members and
   array elements one by one, never the padding. The record holds a copy,
   so changing the test's variable after recording changes nothing. */
static void Records(void) {
  KindsInfo info = Info();
  KindsInfo actual = Info();
  KindsValue value;
  memset(&value, 0, sizeof value); /* its bytes are compared */
  value.word = 0x01020304u;
  Kinds_records_CMockExpect(60, info, value);
  info.page_size = 0; /* after recording: the record keeps 256 */
  switch (KindsVariant) {
    case 1: actual.id[2] = 9; break;
    case 2: actual.page_size = 512; break;
    case 3: actual.origin.y = -7; break;
    case 4: actual.corners[1].x = 13; break;
    case 5: actual.name = "flask"; break;
    case 6: actual.gain = 1.25; break;
    case 7: actual.owner = NULL; break;
    case 8: value.word = 0x01020305u; break;
    default: break;
  }
  Kinds_records(actual, value);
}

/* Padding bytes that differ are not compared. */
static void RecordsPadding(void) {
  KindsInfo expected;
  KindsInfo actual;
  KindsValue value;
  memset(&value, 0, sizeof value); /* its bytes are compared */
  memset(&expected, 0x00, sizeof expected);
  memset(&actual, 0xFF, sizeof actual);
  expected = Info();
  memcpy(&actual.id, &expected.id, sizeof actual.id);
  actual.page_size = expected.page_size;
  actual.origin = expected.origin;
  memcpy(&actual.corners, &expected.corners, sizeof actual.corners);
  actual.name = expected.name;
  actual.gain = expected.gain;
  actual.owner = expected.owner;
  value.word = 7;
  Kinds_records_CMockExpect(61, expected, value);
  Kinds_records(actual, value);
}

/* Arguments named like what the mock uses itself. */
static void Names(void) {
  Kinds_names_CMockExpect(70, 1, 2, 3, 4, 5);
  Kinds_names(PICK(1, 1, 0), PICK(2, 2, 0), PICK(3, 3, 0), PICK(4, 4, 0), PICK(5, 5, 0));
}

/* Every result kind comes back as recorded; the test checks each. */
static void Results(void) {
  KindsInfo info = Info();
  KindsValue value;
  memset(&value, 0, sizeof value); /* its bytes are compared */
  KindsInfo gotInfo;
  value.word = 0xCAFEF00Du;
  Kinds_count_CMockExpectAndReturn(80, -5000000000LL);
  Kinds_ticks_CMockExpectAndReturn(81, 0xFFFFFFFFFFFFFFFFULL);
  Kinds_gain_CMockExpectAndReturn(82, 0.25f);
  Kinds_ratio_CMockExpectAndReturn(83, -2.5);
  Kinds_ready_CMockExpectAndReturn(84, true);
  Kinds_mode_CMockExpectAndReturn(85, KindsFast);
  Kinds_name_CMockExpectAndReturn(86, "chip");
  Kinds_buffer_CMockExpectAndReturn(87, AT(0x7000));
  Kinds_handler_CMockExpectAndReturn(88, Handler);
  Kinds_info_CMockExpectAndReturn(89, info);
  Kinds_value_CMockExpectAndReturn(90, 9, value);
  info.page_size = 1; /* after recording: the record keeps 256 */

  UnityAssertEqualNumber64(-5000000000LL, Kinds_count(), "count", 80, UnityStyleSigned64);
  UnityAssertEqualNumber64((int64_t)0xFFFFFFFFFFFFFFFFULL, (int64_t)Kinds_ticks(), "ticks", 81,
                           UnityStyleHex64);
  UnityAssertDoublesWithin(0.0, 0.25, Kinds_gain(), "gain", 82);
  UnityAssertDoublesWithin(0.0, -2.5, Kinds_ratio(), "ratio", 83);
  UnityAssertEqualNumber(1, Kinds_ready(), "ready", 84, UnityStyleUnsigned8);
  UnityAssertEqualNumber(KindsFast, Kinds_mode(), "mode", 85, UnityStyleHex32);
  UnityAssertEqualString("chip", Kinds_name(), "name", 86);
  UnityAssertEqualPointer(AT(0x7000), Kinds_buffer(), "buffer", 87);
  UnityAssertEqualNumber(1, Kinds_handler() == Handler, "handler", 88, UnityStyleUnsigned8);
  gotInfo = Kinds_info();
  UnityAssertEqualNumber(256, (int32_t)gotInfo.page_size, "info", 89, UnityStyleUnsigned32);
  UnityAssertEqualString("flash", gotInfo.name, "info name", 89);
  UnityAssertEqualNumber((int32_t)0xCAFEF00Du, (int32_t)Kinds_value(9).word, "value", 90,
                         UnityStyleHex32);
}

/* An argument that shares its name with the recorded result. */
static void ValueArgument(void) {
  KindsValue value;
  memset(&value, 0, sizeof value); /* its bytes are compared */
  value.word = 1;
  Kinds_value_CMockExpectAndReturn(91, 9, value);
  (void)Kinds_value(PICK(1, 9, 8));
}

/* Order is checked across functions before any argument. */
static void Order(void) {
  Kinds_ready_CMockExpectAndReturn(100, true);
  Kinds_reals_CMockExpect(101, 1.0f, 2.0);
  Kinds_reals(1.0f, 3.0);
}

/* The mock of a function that does not return ends the test body: a
   matching call passes, unless the module still expects a call. */
static void Halt(void) {
  Kinds_halt_CMockExpect(111, 3);
  if (KindsVariant == 2) Kinds_ready_CMockExpectAndReturn(110, true);
  Kinds_halt(PICK(1, 3, 4));
  UnityFail("Kinds_halt returned", 112);
}

/* A function declared without a prototype takes no arguments. */
static void Legacy(void) {
  Kinds_legacy_CMockExpect(115);
  Kinds_legacy();
  if (KindsVariant == 1) Kinds_legacy();
}

/* Functions that the header defines are the header's own. */
static void Defined(void) {
  UnityAssertEqualNumber(8, Kinds_twice(4), "twice", 120, UnityStyleUnsigned8);
}

static const KindsCase kCases[] = {
    {"integers", Integers, 0},
    {"integers_s8", Integers, 1},
    {"integers_u8", Integers, 2},
    {"integers_s16", Integers, 3},
    {"integers_u16", Integers, 4},
    {"integers_s32", Integers, 5},
    {"integers_u32", Integers, 6},
    {"integers_s64", Integers, 7},
    {"integers_u64", Integers, 8},
    {"named", Named, 0},
    {"named_char", Named, 1},
    {"named_signed_char", Named, 2},
    {"named_unsigned_char", Named, 3},
    {"named_bool", Named, 4},
    {"named_enum", Named, 5},
    {"named_typedef", Named, 6},
    {"named_const_typedef", Named, 7},
    {"named_size_t", Named, 8},
    {"reals", Reals, 0},
    {"reals_float", Reals, 1},
    {"reals_double", Reals, 2},
    {"reals_nan_float_expected", Reals, 3},
    {"reals_nan_double_expected", Reals, 4},
    {"reals_nan_matches_nan", RealsNaN, 0},
    {"reals_number_for_nan_float", RealsNaN, 1},
    {"reals_number_for_nan_double", RealsNaN, 2},
    {"pointers", Pointers, 0},
    {"pointers_data", Pointers, 1},
    {"pointers_const_data", Pointers, 2},
    {"pointers_void", Pointers, 3},
    {"pointers_struct", Pointers, 4},
    {"pointers_function_typedef", Pointers, 5},
    {"pointers_function", Pointers, 6},
    {"pointers_array_argument", Pointers, 7},
    {"texts", Texts, 0},
    {"texts_content", Texts, 1},
    {"texts_null_actual", Texts, 2},
    {"texts_null_expected", Texts, 3},
    {"texts_const_pointer_to_const", Texts, 4},
    {"texts_null_matches_null", Texts, 5},
    {"records", Records, 0},
    {"records_array_member", Records, 1},
    {"records_member", Records, 2},
    {"records_nested_member", Records, 3},
    {"records_array_of_structs", Records, 4},
    {"records_text_member", Records, 5},
    {"records_real_member", Records, 6},
    {"records_pointer_member", Records, 7},
    {"records_union", Records, 8},
    {"records_padding_not_compared", RecordsPadding, 0},
    {"names", Names, 0},
    {"names_GlobalExpectCount", Names, 1},
    {"names_Unity", Names, 2},
    {"names_record", Names, 3},
    {"names_line", Names, 4},
    {"names_toReturn", Names, 5},
    {"results", Results, 0},
    {"value_argument", ValueArgument, 0},
    {"value_argument_differs", ValueArgument, 1},
    {"order", Order, 0},
    {"halt", Halt, 0},
    {"halt_code", Halt, 1},
    {"halt_pending", Halt, 2},
    {"legacy", Legacy, 0},
    {"legacy_called_twice", Legacy, 1},
    {"defined_in_header", Defined, 0},
};

int main(void) {
  return KindsRunCases("kinds/TestKinds.c", kCases, (int)(sizeof kCases / sizeof kCases[0]),
                       MockKinds_Init, MockKinds_Verify, MockKinds_Destroy);
}
