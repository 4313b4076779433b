/* A C driver header of every argument and result kind that mockgen
   takes, without a linkage of its own, as many third-party C headers are.
   It also holds the module's own API, which the mock leaves out through
   add_mock's ONLY globs, and a variadic function that those globs leave
   out too. */
#ifndef KINDS_H
#define KINDS_H

#include <stdbool.h>
#include <stddef.h>
#include <stdint.h>

typedef enum { KindsIdle = 0, KindsFast = 0x12345678 } KindsMode;
typedef uint16_t KindsLevel;
typedef const uint32_t KindsFixedWord;
typedef void (*KindsHandler)(uint8_t event);

typedef struct KindsPoint {
  int16_t x;
  int16_t y;
} KindsPoint;

typedef struct {
  uint8_t id[4];
  uint32_t page_size; /* after three bytes of padding on most hosts */
  KindsPoint origin;
  KindsPoint corners[2];
  const char* name;
  double gain;
  void* owner;
} KindsInfo;

/* Compared as its bytes: with word the active member, text is no text. */
typedef union {
  uint32_t word;
  uint8_t bytes[4];
  const char* text;
} KindsValue;

void Kinds_integers(int8_t s8, uint8_t u8, int16_t s16, uint16_t u16, int32_t s32,
                    uint32_t u32, int64_t s64, uint64_t u64);
void Kinds_named(char c, signed char sc, unsigned char uc, bool flag, KindsMode mode,
                 KindsLevel level, KindsFixedWord fixed, size_t size);
void Kinds_reals(float f, double d);
void Kinds_pointers(uint8_t* data, const uint16_t* view, void* any, KindsPoint* point,
                    KindsHandler handler, void (*callback)(int), const uint8_t page[256]);
void Kinds_texts(const char* name, const char* const label);
void Kinds_records(KindsInfo info, KindsValue value);
void Kinds_names(uint8_t GlobalExpectCount, uint8_t Unity, uint8_t record, uint8_t line,
                 uint8_t toReturn);

int64_t Kinds_count(void);
uint64_t Kinds_ticks(void);
float Kinds_gain(void);
double Kinds_ratio(void);
bool Kinds_ready(void);
KindsMode Kinds_mode(void);
const char* Kinds_name(void);
void* Kinds_buffer(void);
KindsHandler Kinds_handler(void);
KindsInfo Kinds_info(void);
KindsValue Kinds_value(uint8_t toReturn);

/* Declared without a prototype, as older C headers do. */
void Kinds_legacy();

/* Ends the program on the device; the mock ends the test body instead. */
void Kinds_halt(uint8_t code) __attribute__((noreturn));

/* Defined here, after a first declaration: never mocked. */
static inline uint8_t Kinds_twice(uint8_t value);

/* Variadic: refused unless the ONLY globs leave it out, as they do. */
void KindsLog_print(const char* format, ...);

/* The module's own API, which its tests call and the mock leaves alone. */
void KindsApi_process(uint8_t level);

static inline uint8_t Kinds_twice(uint8_t value) { return (uint8_t)(value * 2u); }

#endif /* KINDS_H */
