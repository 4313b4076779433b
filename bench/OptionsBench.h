// The rows of the options benchmark, the same in all three programs: what
// each row records and calls, N times, over the sensor example's I2c
// interface. The names are the rows' keys in the table.
#ifndef OPTIONS_BENCH_H
#define OPTIONS_BENCH_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* plain: a read expected with its buffer's address, N times, and the N
     calls: the baseline of the contents and output rows.
   contents: a write whose 16 data bytes are compared with a copy.
   output: a read that gets 16 bytes written into the caller's buffer.
   any: one any-number mode on the read, then N unchecked calls.
   callback: one callback for the read, then N calls answered by it.
   spy: one spy mode on the write, then N calls, each logged (GoogleMock:
     saving its arguments).
   spy16: the same, each call's 16 data bytes copied into the log too.
   range: a wait expected within 10 to 20 ms, N times, and the N calls. */
enum { OptionsPlain, OptionsContents, OptionsOutput, OptionsAny, OptionsCallback,
       OptionsSpy, OptionsSpy16, OptionsRange, OptionsRowCount };

static const char* const kOptionsRow[OptionsRowCount] = {
    "plain", "contents", "output", "any", "callback", "spy", "spy16", "range"};

/* The sizes of the rows; 100 contents records fill a third of the arena. */
static const uint32_t kOptionsSizes[] = {1, 10, 100};

#ifdef __cplusplus
}
#endif

#endif /* OPTIONS_BENCH_H */
