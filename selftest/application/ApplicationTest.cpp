// Application against a recording fake of the Led and Timer drivers: the
// exact calls, their order and arguments. A separate executable, since the
// fake defines the driver functions that the mocks library defines too.
#include <gtest/gtest.h>
#include <stdint.h>

#include <string>

#include "Application.h"
#include "Led.h"
#include "Timer.h"

namespace {

// Every driver call in order, as text: "Led_on", "Timer_wait(500)".
std::string g_calls;

void Record(const std::string& call) {
  if (!g_calls.empty()) g_calls += ' ';
  g_calls += call;
}

class ApplicationTest : public ::testing::Test {
 protected:
  void SetUp() override { g_calls.clear(); }
};

const char kCycle[] = "Led_on Timer_wait(500) Led_off Timer_wait(1500)";

}  // namespace

extern "C" {
void Led_init(void) { Record("Led_init"); }
void Led_on(void) { Record("Led_on"); }
void Led_off(void) { Record("Led_off"); }
void Timer_init(void) { Record("Timer_init"); }
void Timer_wait(uint16_t ms) { Record("Timer_wait(" + std::to_string(ms) + ")"); }
}

TEST_F(ApplicationTest, InitInitialisesTheLedThenTheTimerAndNothingElse) {
  Application_init();
  EXPECT_EQ("Led_init Timer_init", g_calls);
}

TEST_F(ApplicationTest, RunMakesOneBlinkCycleWithoutAnInit) {
  Application_run();
  EXPECT_EQ(kCycle, g_calls);
}

TEST_F(ApplicationTest, RunTwiceMakesTheSameCycleTwice) {
  Application_run();
  Application_run();
  EXPECT_EQ(std::string(kCycle) + " " + kCycle, g_calls);
}

TEST_F(ApplicationTest, InitThenRunKeepsNoStateBetweenCalls) {
  Application_init();
  Application_run();
  Application_init();
  EXPECT_EQ(std::string("Led_init Timer_init ") + kCycle + " Led_init Timer_init",
            g_calls);
}
