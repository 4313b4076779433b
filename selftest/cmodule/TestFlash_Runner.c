/*
 * Runs the five Flash tests in order between UnityBegin and UnityEnd, and exits with the result of
 * UnityEnd.
 */
#include "MockLed.h"
#include "MockTimer.h"
#include "unity.h"

void test_Flash_blinkTwice(void);
void test_Flash_blinkNone(void);
void test_Flash_wrongPeriodIsReported(void);
void test_Flash_missingBlinkIsReported(void);
void test_Flash_ignored(void);

int main(void) {
  int failures;
  Unity.SourceFile = "selftest/cmodule/TestFlash.c";
  UnityBegin();
  /* The last argument is the line reported for a passing test, so it has to follow any change in
     the layout of the test source. */
  UnityDefaultTestRun(test_Flash_blinkTwice, "test_Flash_blinkTwice", 26);
  UnityDefaultTestRun(test_Flash_blinkNone, "test_Flash_blinkNone", 38);
  UnityDefaultTestRun(test_Flash_wrongPeriodIsReported, "test_Flash_wrongPeriodIsReported", 45);
  UnityDefaultTestRun(test_Flash_missingBlinkIsReported, "test_Flash_missingBlinkIsReported", 55);
  UnityDefaultTestRun(test_Flash_ignored, "test_Flash_ignored", 61);
  /* An ignored or failing test may leave its expectations behind. */
  MockLed_Destroy();
  MockTimer_Destroy();
  failures = UnityEnd();
  return failures;
}
