// Shared by the fuzz targets: capture what the framework prints, run a
// scenario under a protection point, stop the run when a property fails.
#ifndef FUZZ_SUPPORT_H
#define FUZZ_SUPPORT_H

#include <stddef.h>
#include <stdint.h>

#include <string>

// Starts collecting everything written to standard output in memory.
void FuzzCaptureBegin(void);

// Stops collecting and returns what was written since FuzzCaptureBegin.
std::string FuzzCaptureEnd(void);

// Runs scenario with Unity.AbortPoint armed; returns 1 when it came back
// by the abort jump. The scenario must be a plain function holding no
// object with a destructor: the jump skips its frames.
int FuzzProtect(void (*scenario)(void));

// Reports a broken property on the error stream and aborts, so that the
// fuzzer keeps the input. what names the property; the two texts are shown
// with every byte that is not printable ASCII in hex.
[[noreturn]] void FuzzPropertyFailed(const char* what, const std::string& expected,
                                     const std::string& actual);

// Reads the input front to back; past its end every read gives 0.
struct FuzzInput {
  const uint8_t* data;
  size_t size;
  size_t at;
};
uint8_t FuzzByte(FuzzInput* in);
uint16_t FuzzWord(FuzzInput* in);
uint32_t FuzzLong(FuzzInput* in);
bool FuzzMore(const FuzzInput* in);

#endif  // FUZZ_SUPPORT_H
