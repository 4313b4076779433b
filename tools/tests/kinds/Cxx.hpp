// A C++ driver header: a scoped enum, a struct named without a typedef,
// bool, a reference-free API and [[noreturn]]. Its mock is C++ with the
// header's own C++ linkage.
#ifndef CXX_HPP
#define CXX_HPP

#include <cstdint>

enum class CxxMode : uint8_t { Off = 1, On = 2 };

struct CxxFrame {
  uint16_t id;
  bool last;
};

void Cxx_send(CxxMode mode, CxxFrame frame, bool urgent);
CxxFrame Cxx_receive();
[[noreturn]] void Cxx_fail(int code);

#endif  // CXX_HPP
