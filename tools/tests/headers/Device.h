/* Driver header shapes that mockgen must either mock with a module that
   compiles without a warning, or refuse in one line that names the
   function. One shape per case; each case also declares a function that
   mocks well, so a refusal is the case's own. */
#ifndef DEVICE_H
#define DEVICE_H

#include <stdint.h>

void Device_reset(uint8_t level);

#if defined(CASE_VOLATILE)
void Device_write(volatile uint32_t* reg, uint32_t value);
void Device_poll(const volatile uint16_t* status, uint8_t* volatile out);
volatile uint8_t* Device_base(void);

#elif defined(CASE_CONST_POINTERS)
void Device_rows(const uint8_t* const* rows, char* const* argv, const char** names);
const char* const* Device_labels(void);

#elif defined(CASE_CONST_TYPEDEF)
typedef const uint32_t DeviceWord;
typedef const struct { uint8_t code; } DeviceFixed;
typedef const uint8_t* DeviceBytes;
void Device_read(DeviceWord* word, DeviceFixed* fixed, DeviceBytes bytes);
DeviceWord* Device_word(void);

#elif defined(CASE_ARRAY_OF_ARRAYS)
typedef struct { uint8_t cells[2][3]; } DeviceBoard;
void Device_grid(uint8_t grid[4][4]);
void Device_names(const char names[][8]);
void Device_board(DeviceBoard board, const DeviceBoard* boards);

#elif defined(CASE_ARRAY_OF_FUNCTION_POINTERS)
typedef void (*DeviceHandler)(int event);
typedef struct { DeviceHandler slots[2]; } DeviceVectors;
void Device_table(void (*handlers[4])(int));
void Device_hooks(DeviceHandler hooks[2], DeviceVectors vectors);

#elif defined(CASE_POINTER_TO_ARRAY)
typedef uint8_t (*DeviceBlock)[8];
void Device_block(uint8_t (*blk)[8], const uint8_t (*view)[8]);
DeviceBlock Device_current(void);

#elif defined(CASE_RETURNS_POINTER_TO_ARRAY)
uint8_t (*Device_current(void))[8];

#elif defined(CASE_STATIC)
static void Device_hidden(uint8_t level);

#elif defined(CASE_NAMED_LIKE_TYPE)
typedef struct { uint32_t words[4]; } Frame;
void Device_send(const Frame* Frame);
Frame Device_echo(Frame Frame);

#elif defined(CASE_UNION)
typedef union { const char* text; uint32_t word; } DeviceValue;
typedef struct {
  uint8_t tag;
  DeviceValue value;
} DeviceEntry;
void Device_put(DeviceValue value, DeviceEntry entry);
DeviceValue Device_get(void);

#elif defined(CASE_NAME)
/* CASE_NAME is a suffix: a function named like one that the mock of
   Device_reset writes. */
#define DEVICE_PASTE(a, b) a##b
#define DEVICE_NAME(a, b) DEVICE_PASTE(a, b)
void DEVICE_NAME(Device_reset, CASE_NAME)(void);

#elif defined(CASE_LIBRARY)
/* CASE_LIBRARY is a function of the C library, or a name of a macro. */
void CASE_LIBRARY(void);

#elif defined(CASE_ANONYMOUS_UNION)
typedef struct {
  uint8_t tag;
  union {
    uint32_t word;
    const char* text;
  };
} DeviceMixed;
void Device_mixed(DeviceMixed entry);

#elif defined(CASE_CONST_DECLARATOR)
/* The pointer's own const inside a declarator, or in a typedef. */
typedef uint8_t* const DevicePin;
typedef const uint8_t (*const DeviceRows)[3];
void Device_scan(const uint8_t (*const rows)[3], int (*const pick)(void), DevicePin pin,
                 DeviceRows view);

#elif defined(CASE_CONST_STRUCT_TYPEDEF)
typedef const struct DeviceTagged { uint8_t code; } DeviceTag;
typedef struct { uint16_t code; } DevicePlain;
typedef const DevicePlain DeviceSealed;
void Device_seal(DeviceTag tag, DeviceSealed sealed);

#elif defined(CASE_CONST_UNNAMED_STRUCT)
typedef const struct { uint8_t code; } DeviceUnnamed;
void Device_fixed(DeviceUnnamed fixed);

#elif defined(CASE_CONST_MEMBER)
typedef struct { const uint8_t id; } DeviceId;
typedef struct { uint8_t kind; DeviceId ids[2]; } DeviceIds;
void Device_ids(DeviceIds ids);

#elif defined(CASE_C11_KEYWORDS)
/* C11 keywords, which C++ compilers other than clang do not read: the
   mock compiles only as C. */
_Noreturn void Device_halt(uint8_t code);
void Device_count(_Atomic uint32_t* counter);

#elif defined(CASE_ARGUMENTS_NAMED_LIKE_GENERATED_CODE)
/* Arguments named like the locals, types and functions of the mock. */
uint8_t Device_take(uint8_t* options, uint8_t* unchecked, uint8_t Device_take_CMockOptions,
                    uint8_t UNITY_H, uint8_t CMOCK_H);
void Device_stop(uint8_t longjmp, uint8_t MockDevice_Verify) __attribute__((noreturn));

#elif defined(CASE_CONST_ARRAY_TYPEDEF)
/* The const of a typedef of an array is the array's, not its element's. */
typedef const uint8_t DeviceKey[16];
typedef volatile uint32_t DeviceRegisters[4];
void Device_unlock(DeviceKey key, DeviceRegisters registers);

#elif defined(CASE_VARIABLE_LENGTH)
void Device_fill(uint8_t count, uint8_t bytes[count]);

#elif defined(CASE_POINTER_TO_VARIABLE_LENGTH)
void Device_rows(uint8_t width, uint8_t (*rows)[width]);

#elif defined(CASE_TYPE_IN_ARGUMENTS)
void Device_pick(enum { DeviceLeft, DeviceRight } side);

#elif defined(CASE_REDECLARED)
/* One C function each, declared without and with its arguments, which C++
   reads as two: the mock compiles only as C. */
void Device_old();
void Device_old(int level);
void Device_new(int level);
void Device_new();
#endif

#endif /* DEVICE_H */
