# Runs PROGRAM (common/FaultProbe.c), which faults on purpose, through
# EMULATOR and checks that the board's fault handler reported the fault on
# standard error in one line and ended the run with status 0x80 plus the
# exception number instead of hanging. PROCESSOR picks the report: a
# HardFault on the Cortex-M cores (ARMv7-M adds its fault status
# registers, ARMv6-M has none), a breakpoint trap on RISC-V.
foreach(var PROGRAM EMULATOR PROCESSOR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "CheckFault: ${var} is not set")
  endif()
endforeach()
set(hex "0x[0-9A-F]+")
if(PROCESSOR STREQUAL "riscv32")
  set(report "breakpoint \\(mcause 0x00000003\\) at pc ${hex}, mtval ${hex}\n$")
elseif(PROCESSOR STREQUAL "cortex-m0")
  set(report "HardFault \\(exception 0x00000003\\) at pc ${hex}, lr ${hex}\n$")
else()
  set(report "HardFault \\(exception 0x00000003\\) at pc ${hex}, lr ${hex}, CFSR 0x00010000, HFSR 0x40000000, MMFAR ${hex}, BFAR ${hex}\n$")
endif()

execute_process(COMMAND ${EMULATOR} ${PROGRAM}
                OUTPUT_VARIABLE out
                ERROR_VARIABLE err
                RESULT_VARIABLE status
                TIMEOUT 20)
message(STATUS "stdout: ${out}stderr: ${err}status: ${status}")
if(NOT out STREQUAL "about to fault\n")
  message(FATAL_ERROR "output before the fault lost")
endif()
if(NOT err MATCHES "^CPU fault: ${report}")
  message(FATAL_ERROR "no fault report for the trap")
endif()
if(NOT status EQUAL 131)
  message(FATAL_ERROR "exit status ${status}, expected 131")
endif()
