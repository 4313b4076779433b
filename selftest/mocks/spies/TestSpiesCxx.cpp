/*
 * The tests drive the C mock from C++, making the calls themselves and then querying the log. They
 * cover what differs in use here: call records read by type deduction, a lambda as callback and
 * nullptr as the way to remove it. Several end in a check that reports.
 */
#include "MockI2c.h"
#include "cmock.h"
#include "unity_checks.h"

// Spy mode, the queries and the sequences from C++: the same generated
// mock, its call records read through auto, a callback made of a lambda;
// no standard library, which a board may not have for C++. The result
// lines name lines of this file.
void setUp(void) {
}

void tearDown(void) {
}

namespace {
const uint8_t kFrame[4] = {0x10, 0x20, 0x30, 0x40};
}  // namespace

void test_SpiesCxx_logAndQuery(void)
{
  I2c_write_CMockSpy(I2C_OK);
  I2c_write_CMockSpyContents_data_By_length();
  for (uint16_t n = 1; n <= 3; ++n) I2c_write(0x50, kFrame, n);
  BT_EQ_U32(3, I2c_write_CMockCallCount());
  for (uint32_t i = 0; i < 3; ++i) {
    const auto* call = I2c_write_CMockCallAt(i);
    // Record i belongs to the call with n = i + 1, which is both its length and the size of its
    // copy.
    BT_EQ_U16(i + 1, call->length);
    BT_EQ_MEM(kFrame, call->data_CMockContents, i + 1);
  }
  BT_EQ_PTR(nullptr, I2c_write_CMockCallAt(3));
}

void test_SpiesCxx_callbackBeforeSpy(void)
{
  I2c_read_CMockSpy(I2C_NACK);
  // The lambda captures nothing, so it converts to a plain function pointer. Its last argument
  // counts earlier calls: the second call gets 1 and writes it to byte[0].
  I2c_read_CMockCallback([](uint8_t, uint8_t* buffer, uint16_t, uint32_t calls) {
    buffer[0] = static_cast<uint8_t>(calls);
    return I2C_TIMEOUT;
  });
  uint8_t byte[1] = {0};
  I2c_read(0x50, byte, 1);
  BT_EQ_U8(I2C_TIMEOUT, I2c_read(0x50, byte, 1));
  BT_EQ_U8(1, byte[0]);
  BT_EQ_U32(2, I2c_read_CMockCallCount());
  I2c_read_CMockCallback(nullptr);
  // Without the callback the spy's own result is back.
  BT_EQ_U8(I2C_NACK, I2c_read(0x50, byte, 1));
}

void test_SpiesCxx_sequences(void)
{
  static const I2cResult results[2] = {I2C_NACK, I2C_OK};
  static const I2cStatus states[2] = {{1, 0, 100}, {0, 0, 400}};
  I2c_read_CMockSpy(I2C_TIMEOUT);
  I2c_read_CMockReturnSequence(results, 2);
  I2c_status_CMockSpy();
  // The size is in elements, not bytes: one I2cStatus a call, two blocks, the last of which
  // repeats.
  I2c_status_CMockOutputSequence_status(states, 1, 2);
  I2cStatus status = {};
  I2c_status(&status);
  BT_EQ_U16(100, status.ClockKHz);
  I2c_status(&status);
  I2c_status(&status);
  BT_EQ_U16(400, status.ClockKHz);
  BT_EQ_U8(I2C_NACK, I2c_read(0x50, nullptr, 0));
  BT_EQ_U8(I2C_OK, I2c_read(0x50, nullptr, 0));
  BT_EQ_U8(I2C_OK, I2c_read(0x50, nullptr, 0));
}

void test_SpiesCxx_calledBeforeFails(void)
{
  I2c_delay_CMockSpy();
  I2c_status_CMockSpy();
  I2c_delay(10);
  I2cStatus status = {};
  I2c_status(&status);
  I2c_delay(10);
  BT_CALLED_BEFORE(I2c_delay, 0, I2c_status, 0);
  // The order is delay 0, status 1, delay 2, so the check above holds and this one does not.
  BT_CALLED_BEFORE(I2c_delay, 1, I2c_status, 0);
}

void test_SpiesCxx_logDoesNotFit(void)
{
  I2c_delay_CMockSpy();
  CMock_Guts_MemNew(CMock_Guts_MemBytesFree() - 8);
  I2c_delay(10);
}

void test_SpiesCxx_calledBeforeNeedsTheFirstCall(void)
{
  I2c_delay_CMockSpy();
  I2c_status_CMockSpy();
  I2c_delay(10);
  BT_CALLED_BEFORE(I2c_status, 0, I2c_delay, 0);
}

void test_SpiesCxx_sequenceDoesNotFit(void)
{
  static const I2cStatus states[3] = {{1, 0, 100}, {1, 0, 100}, {0, 0, 100}};
  I2c_status_CMockSpy();
  // Spy mode is armed first, so that the sequence is what finds the arena full.
  CMock_Guts_MemNew(CMock_Guts_MemBytesFree() - 8);
  I2c_status_CMockOutputSequence_status(states, 1, 3);
}
