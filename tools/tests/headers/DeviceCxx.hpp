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

#elif defined(CASE_NOEXCEPT)
// noexcept is part of the function's type: the mock's definitions keep it.
void DeviceCxx_stop(uint8_t code) noexcept;
uint8_t DeviceCxx_level() noexcept(true);
void DeviceCxx_clear() throw();
void DeviceCxx_start() noexcept(false);

#elif defined(CASE_OWNING_CLASS)
struct DeviceCxxBuffer {
  ~DeviceCxxBuffer();
  uint8_t* bytes;
};
void DeviceCxx_send(DeviceCxxBuffer buffer);

#elif defined(CASE_PRIVATE_MEMBER)
class DeviceCxxHandle {
  uint32_t id;
};
void DeviceCxx_open(DeviceCxxHandle handle);

#elif defined(CASE_MEMBER_INITIALIZER)
struct DeviceCxxConfig {
  uint8_t rate = 4;
};
DeviceCxxConfig DeviceCxx_config();

#elif defined(CASE_OPERATOR)
struct DeviceCxxId {
  uint8_t value;
};
bool operator==(DeviceCxxId a, DeviceCxxId b);

#elif defined(CASE_POINTER_TO_CLASS)
// Behind a pointer, a class that is more than plain data is compared by
// address only, with no contents or output option.
class DeviceCxxPort {
  uint32_t base;

 public:
  uint32_t address() const { return base + index; }
  uint8_t index;
};
struct DeviceCxxLock {
  ~DeviceCxxLock();
  uint8_t owner;
};
void DeviceCxx_attach(const DeviceCxxPort* port, DeviceCxxLock* lock);

#elif defined(CASE_REDECLARED)
// One function, declared again through a typedef name.
typedef uint8_t DeviceCxxByte;
void DeviceCxx_set(uint8_t level);
void DeviceCxx_set(DeviceCxxByte level);
#endif

#endif  // DEVICE_CXX_HPP
