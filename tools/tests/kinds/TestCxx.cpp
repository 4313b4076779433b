// The mock of a C++ header, called from C++: each case records at a fixed
// line, and the expected output holds each exact report.
#include "KindsRun.h"
#include "MockCxx.h"

// usual, or changed when the running case's variant is n.
#define PICK(n, usual, changed) (KindsVariant == (n) ? (changed) : (usual))

namespace {

void Send(void) {
  Cxx_send_CMockExpect(10, CxxMode::On, CxxFrame{0x1234, true}, false);
  Cxx_send(PICK(1, CxxMode::On, CxxMode::Off),
           CxxFrame{PICK(2, (uint16_t)0x1234, (uint16_t)0x1235), PICK(3, true, false)},
           PICK(4, false, true));
}

void Receive(void) {
  Cxx_receive_CMockExpectAndReturn(20, CxxFrame{7, true});
  const CxxFrame frame = Cxx_receive();
  UnityAssertEqualNumber(7, frame.id, "id", 21, UnityStyleUnsigned16);
  UnityAssertEqualNumber(1, frame.last, "last", 21, UnityStyleUnsigned8);
}

void Fail(void) {
  Cxx_fail_CMockExpect(30, -1);
  Cxx_fail(PICK(1, -1, 1));
}

const KindsCase kCases[] = {
    {"send", Send, 0},
    {"send_scoped_enum", Send, 1},
    {"send_member", Send, 2},
    {"send_bool_member", Send, 3},
    {"send_bool", Send, 4},
    {"receive", Receive, 0},
    {"fail", Fail, 0},
    {"fail_code", Fail, 1},
};

}  // namespace

int main(void) {
  return KindsRunCases("kinds/TestCxx.cpp", kCases, (int)(sizeof kCases / sizeof kCases[0]),
                       MockCxx_Init, MockCxx_Verify, MockCxx_Destroy);
}
