// The two tests of Application, written with GoogleTest and GoogleMock.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Application.h"
#include "GMockDrivers.h"

using ::testing::InSequence;
using ::testing::StrictMock;

class ApplicationTest : public ::testing::Test {
 protected:
  void SetUp() override { g_driverMock = new StrictMock<DriverMock>; }
  void TearDown() override {
    // Deleting the mock verifies its expectations, so a call that never came fails the test here.
    delete g_driverMock;
    g_driverMock = nullptr;
  }
};

TEST_F(ApplicationTest, Init) {
  // Fixes the order: Timer_init before Led_init fails the test, as does any unexpected driver call
  // on the strict mock.
  InSequence inOrder;
  EXPECT_CALL(*g_driverMock, Led_init());
  EXPECT_CALL(*g_driverMock, Timer_init());
  Application_init();
}

TEST_F(ApplicationTest, Run) {
  // The two waits are told apart by argument and place: 500 follows Led_on, 1500 follows Led_off.
  InSequence inOrder;
  EXPECT_CALL(*g_driverMock, Led_on());
  EXPECT_CALL(*g_driverMock, Timer_wait(500));
  EXPECT_CALL(*g_driverMock, Led_off());
  EXPECT_CALL(*g_driverMock, Timer_wait(1500));
  Application_run();
}

int main(int argc, char** argv) {
  ::testing::InitGoogleMock(&argc, argv);
  return RUN_ALL_TESTS();
}
