# Runs PROGRAM, which faults on purpose, through EMULATOR and checks that
# the fault handler reported a HardFault on standard error and ended the
# run with status 0x80 + 3 instead of hanging. FAULT_REGISTERS (ON for
# ARMv7-M) says that the report also holds the fault status registers.
execute_process(COMMAND ${EMULATOR} ${PROGRAM}
                OUTPUT_VARIABLE out
                ERROR_VARIABLE err
                RESULT_VARIABLE status
                TIMEOUT 20)
message(STATUS "stdout: ${out}stderr: ${err}status: ${status}")
if(NOT out STREQUAL "about to fault\n")
  message(FATAL_ERROR "output before the fault lost")
endif()
set(report "^CPU fault: HardFault \\(exception 0x00000003\\) at pc 0x[0-9A-F]+, lr 0x[0-9A-F]+")
if(FAULT_REGISTERS)
  string(APPEND report ", CFSR 0x00010000, HFSR 0x40000000, ")
else()
  string(APPEND report "\n$")
endif()
if(NOT err MATCHES "${report}")
  message(FATAL_ERROR "no HardFault report for an undefined instruction")
endif()
if(NOT status EQUAL 131)
  message(FATAL_ERROR "exit status ${status}, expected 131")
endif()
