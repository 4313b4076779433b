/* Memory map of the BBC micro:bit (nRF51, Cortex-M0) as QEMU's microbit
   machine emulates it: code, constants and the vector table in the 256 KiB
   of flash at 0x0; data, bss, heap and stack in the 16 KiB of RAM at
   0x20000000. */
MEMORY
{
  CODE (rx)  : ORIGIN = 0x00000000, LENGTH = 256K
  RAM  (rwx) : ORIGIN = 0x20000000, LENGTH = 16K
}

/* Room that the link must leave free between the end of .bss and the top
   of RAM: the stack grows down from the top, newlib's heap (its stdio
   buffers) up from the end of .bss. */
BoardStackSize = 2K;
BoardHeapSize = 2K;

INCLUDE sections.ld
