// C++ driver header shapes for the table of driver headers, as
// headers/Device.h holds the C ones.
#ifndef DEVICE_CXX_HPP
#define DEVICE_CXX_HPP

#include <stdint.h>

void DeviceCxx_reset(uint8_t level);

#if defined(CASE_CONST_RESULT)
// A const class result is part of the function's type in C++.
struct DeviceCxxState {
  uint8_t code;
};
union DeviceCxxWord {
  uint32_t word;
  const char* text;
};
typedef const DeviceCxxState DeviceCxxFixed;
const DeviceCxxState DeviceCxx_state();
const DeviceCxxWord DeviceCxx_word(const DeviceCxxState state);
DeviceCxxFixed DeviceCxx_fixed();
#endif

#endif  // DEVICE_CXX_HPP
