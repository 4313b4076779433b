#include "Counted.h"
#include "unity_checks.h"

/* Nothing answers there on the MPS2 boards: a store is a BusFault. */
#define COUNTED_NO_MEMORY ((volatile uint32_t*)0x70000000u)

void setUp(void) {}

void tearDown(void) {}

void test_Counted_adds(void)
{
  BT_EQ_U32(3, Counted_add(1, 2));
}

void test_Counted_storeFaults(void)
{
  Counted_store(COUNTED_NO_MEMORY, 1);
}

void test_Counted_spins(void)
{
  Counted_spin();
}

void test_Counted_addsAgain(void)
{
  BT_EQ_U32(5, Counted_add(2, 3));
}
