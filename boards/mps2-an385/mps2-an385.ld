/* Memory map of the MPS2 AN385 board as QEMU emulates it. Code, constants
   and the vector table go to the 4 MiB at 0x0, which the Cortex-M3 reads
   its reset vector from; data, bss, heap and stack go to the 16 MiB at
   0x21000000. The MPS2 AN386 board (Cortex-M4F) has the same map. */
MEMORY
{
  CODE (rx)  : ORIGIN = 0x00000000, LENGTH = 4M
  RAM  (rwx) : ORIGIN = 0x21000000, LENGTH = 16M
}

/* Room that the link must leave free between the end of .bss and the top
   of RAM: the stack grows down from the top, newlib's heap (its stdio
   buffers) up from the end of .bss. */
BoardStackSize = 64K;
BoardHeapSize = 64K;

INCLUDE sections.ld
