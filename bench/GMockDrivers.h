// The comparison: the Led and Timer drivers mocked the way a GoogleMock
// user would, free functions forwarding to one global strict mock.
#ifndef GMOCK_DRIVERS_H
#define GMOCK_DRIVERS_H

#include <gmock/gmock.h>
#include <stdint.h>

class DriverMock {
 public:
  MOCK_METHOD(void, Led_init, ());
  MOCK_METHOD(void, Led_on, ());
  MOCK_METHOD(void, Led_off, ());
  MOCK_METHOD(void, Timer_init, ());
  MOCK_METHOD(void, Timer_wait, (uint16_t ms));
};

// The object that the driver functions forward to while a test runs.
extern ::testing::StrictMock<DriverMock>* g_driverMock;

#endif  // GMOCK_DRIVERS_H
