// Runs a check scenario on a running test and compares its whole verdict.
// A scenario calls one check with g_checkMessage and kCheckLine, then sets
// g_checkReturned, which shows whether anything after the check ran.
#ifndef SELFTEST_CHECKSUPPORT_H
#define SELFTEST_CHECKSUPPORT_H

#include <string>

#include "Support.h"
#include "unity.h"

constexpr UnityLine kCheckLine = 77;
inline const char* g_checkMessage;
inline int g_checkReturned;

// detail null: the check passes, prints nothing and returns. Otherwise it
// prints "f:<kCheckLine>:t:FAIL:", detail and the message, sets the failed flag and
// jumps. Every case runs without and with a message.
inline void ExpectCheck(void (*scenario)(void), const char* detail) {
  static const char* const kMessages[] = {nullptr, "why\n"};
  for (const char* msg : kMessages) {
    SCOPED_TRACE(msg == nullptr ? "without message" : "with message");
    Unity.TestFailed = 0;
    Unity.TestIgnored = 0;
    g_checkMessage = msg;
    g_checkReturned = 0;
    const Outcome r = RunProtected(scenario);
    if (detail == nullptr) {
      EXPECT_FALSE(r.jumped);
      EXPECT_EQ(1, g_checkReturned);
      EXPECT_EQ("", r.out);
      EXPECT_EQ(0, Unity.TestFailed);
    } else {
      EXPECT_TRUE(r.jumped);
      EXPECT_EQ(0, g_checkReturned);
      std::string line = "f:" + std::to_string(kCheckLine) + ":t:FAIL:";
      line += detail;
      if (msg != nullptr) line += ". why\\n";
      line += "\n";
      EXPECT_EQ(line, r.out);
      EXPECT_EQ(1, Unity.TestFailed);
    }
    EXPECT_EQ(0, Unity.TestIgnored);
  }
  Unity.TestFailed = 0;
}

#endif  // SELFTEST_CHECKSUPPORT_H
