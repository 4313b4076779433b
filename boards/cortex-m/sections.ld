/* Sections of every Cortex-M board, included by the board's linker script
   after its MEMORY (CODE for code, constants and the vector table, RAM for
   the rest) and its BoardStackSize and BoardHeapSize. QEMU loads every
   segment at its address, so .data needs no copy at start-up; newlib's
   _start clears .bss. */

/* Kept by --gc-sections through these roots: the vector table leads to
   _start and to the fault handler. */
ENTRY(_start)
EXTERN(BoardVectorTable)

SECTIONS
{
  .text :
  {
    KEEP(*(.vectors))
    *(.text .text.*)
    KEEP(*(.init))
    KEEP(*(.fini))
    *(.rodata .rodata.*)
    . = ALIGN(4);
  } > CODE

  .ARM.extab : { *(.ARM.extab* .gnu.linkonce.armextab.*) } > CODE
  .ARM.exidx :
  {
    __exidx_start = .;
    *(.ARM.exidx* .gnu.linkonce.armexidx.*)
    __exidx_end = .;
  } > CODE

  .preinit_array :
  {
    PROVIDE_HIDDEN(__preinit_array_start = .);
    KEEP(*(.preinit_array))
    PROVIDE_HIDDEN(__preinit_array_end = .);
  } > CODE
  .init_array :
  {
    PROVIDE_HIDDEN(__init_array_start = .);
    KEEP(*(SORT(.init_array.*)))
    KEEP(*(.init_array))
    PROVIDE_HIDDEN(__init_array_end = .);
  } > CODE
  .fini_array :
  {
    PROVIDE_HIDDEN(__fini_array_start = .);
    KEEP(*(SORT(.fini_array.*)))
    KEEP(*(.fini_array))
    PROVIDE_HIDDEN(__fini_array_end = .);
  } > CODE

  .data :
  {
    *(.data .data.*)
    . = ALIGN(4);
  } > RAM

  .bss (NOLOAD) :
  {
    __bss_start__ = .;
    *(.bss .bss.* COMMON)
    . = ALIGN(8);
    __bss_end__ = .;
  } > RAM

  /* newlib's heap starts here. */
  end = .;
  __end__ = .;
  PROVIDE(_end = .);

  /* newlib's _start takes its stack from QEMU's semihosting heap query,
     which answers the top of RAM; __stack is the same top for a monitor
     that answers nothing. */
  __StackTop = ORIGIN(RAM) + LENGTH(RAM);
  __stack = __StackTop;
  ASSERT(__StackTop - end >= BoardStackSize + BoardHeapSize,
         "RAM overflow: no room left for the stack and the heap")
}
